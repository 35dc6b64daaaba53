# Writes OUTPUT, a source file whose FUNCTION lists the text files below ROOT. See lumora_embed.
file(GLOB_RECURSE names RELATIVE ${ROOT} ${ROOT}/*)
set(entries "")
foreach(name IN LISTS names)
    file(READ ${ROOT}/${name} content)
    string(APPEND entries "        {\"${name}\", R\"embedded(${content})embedded\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"engine/base/EmbeddedFile.h\"

namespace engine {
std::span<const EmbeddedFile> ${FUNCTION}() {
    static constexpr EmbeddedFile files[] = {
${entries}    };
    return files;
}
}
")
