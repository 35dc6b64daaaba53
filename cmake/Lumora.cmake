# The few functions that every folder's CMakeLists.txt is written in.
#
# A target is named after its folder: engine/scene is engine_scene, its tests (tests/engine/scene) are
# test_engine_scene and its benches (bench/engine/scene) bench_engine_scene.

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
include_directories(${PROJECT_SOURCE_DIR})
link_libraries(fmt::fmt Threads::Threads)

add_custom_target(programs)
add_custom_target(tests)
add_custom_target(thread_tests)
add_custom_target(benches)
add_custom_target(fuzzers)

# The standard library, fmt and glm are parsed once for all product code, and once more with GoogleTest.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE
    ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h <gtest/gtest.h> <gmock/gmock.h>)

# Sets `folder` (the current folder, from the root) and `name` (its target) in the caller.
macro(_lumora_locate)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
endmacro()

# The sources in `tree`/`folder` and below, less those of subfolders that are libraries of their own.
function(_lumora_sources result tree folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${tree}/${folder}/*.cpp)
    file(GLOB_RECURSE lists RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH nested)
        list(FILTER sources EXCLUDE REGEX "/${nested}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Links pkg-config modules privately, with their headers as system headers.
function(_lumora_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "package_${package}" prefix)
        pkg_check_modules(${prefix} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${prefix}_INCLUDE_DIRS})
        list(FILTER ${prefix}_CFLAGS_OTHER INCLUDE REGEX "^-D")
        list(REMOVE_ITEM ${prefix}_CFLAGS_OTHER -D_REENTRANT)
        target_compile_options(${target} PRIVATE ${${prefix}_CFLAGS_OTHER})
        target_link_libraries(${target} PRIVATE ${${prefix}_LINK_LIBRARIES})
    endforeach()
endfunction()

# lumora_test_program(<name> [THREADS] SOURCES <file>... USES <target>...)
# CTest runs each test of the program in a process of its own, labelled with the program's name.
function(lumora_test_program name)
    cmake_parse_arguments(arg "THREADS" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} tests_support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    add_dependencies(tests ${name})
    set(label ${name})
    if(arg_THREADS)
        add_dependencies(thread_tests ${name})
        set(label ${name}.threads)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${label} TIMEOUT 300)
endfunction()

# lumora_bench_program(<name> SOURCES <file>... USES <target>...)
function(lumora_bench_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES} bench_support)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benches)
    add_dependencies(benches ${name})
endfunction()

# lumora_library([THREADS] USES <target>... PACKAGES <pkg-config module>... LINKS <library>...
#                TEST_USES <target>... TEST_PACKAGES <pkg-config module>...)
# Makes the current folder a library, with its tests and benches. USES are the libraries of ours that it
# includes; PACKAGES and LINKS are third-party and private; TEST_... is what its tests and benches need
# besides. THREADS has the tests run under the thread sanitizer too.
function(lumora_library)
    cmake_parse_arguments(arg "THREADS" "" "USES;PACKAGES;LINKS;TEST_USES;TEST_PACKAGES" ${ARGN})
    _lumora_locate()
    _lumora_sources(sources ${PROJECT_SOURCE_DIR} ${folder})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    _lumora_packages(${name} ${arg_PACKAGES})
    if(folder MATCHES "^(tests|bench)/")
        target_precompile_headers(${name} REUSE_FROM precompiled_tests)
        return()
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled)

    _lumora_sources(tests ${PROJECT_SOURCE_DIR}/tests ${folder})
    if(tests)
        if(arg_THREADS)
            set(threads THREADS)
        endif()
        lumora_test_program(test_${name} ${threads} SOURCES ${tests} USES ${name} ${arg_TEST_USES})
        _lumora_packages(test_${name} ${arg_TEST_PACKAGES})
    endif()

    _lumora_sources(benches ${PROJECT_SOURCE_DIR}/bench ${folder})
    if(benches)
        lumora_bench_program(bench_${name} SOURCES ${benches} USES ${name} ${arg_TEST_USES})
        _lumora_packages(bench_${name} ${arg_TEST_PACKAGES})
    endif()
endfunction()

# lumora_program(<name> USES <target>...) makes the current folder a program in bin/.
function(lumora_program program)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    _lumora_locate()
    _lumora_sources(sources ${PROJECT_SOURCE_DIR} ${folder})
    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${arg_USES})
    target_precompile_headers(${program} REUSE_FROM precompiled)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${program})
endfunction()

# lumora_embed(<function> <subfolder>) compiles the files below a subfolder into the current library.
# Declare `std::span<const engine::EmbeddedFile> <function>();` in namespace engine to read them.
function(lumora_embed function subfolder)
    _lumora_locate()
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
    add_custom_command(OUTPUT ${output} DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake
        COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFUNCTION=${function} -DOUTPUT=${output}
                -P ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    target_sources(${name} PRIVATE ${output})
endfunction()

# lumora_fuzzer(<Name> USES <target>...) builds fuzz/<Name>.cpp. As a test it replays fuzz/corpus/<Name>.
function(lumora_fuzzer name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    set(target fuzz_${name})
    add_executable(${target} ${name}.cpp)
    target_link_libraries(${target} PRIVATE ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    add_dependencies(fuzzers ${target})
    if(LUMORA_LIBFUZZER)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${target} PRIVATE Replay.cpp)
        add_dependencies(tests ${target})
        add_test(NAME Corpus.${name} COMMAND ${target} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
endfunction()
