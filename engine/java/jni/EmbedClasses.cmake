# Compiles the Java sources below SOURCES in the folder WORK, and writes OUTPUT, which defines
# EmbeddedJavaClasses(). The program so needs no jar file beside it.
file(REMOVE_RECURSE ${WORK})
file(GLOB_RECURSE sources ${SOURCES}/*.java)
execute_process(COMMAND ${JAVAC} --release 11 -d ${WORK}/classes ${sources} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE classes RELATIVE ${WORK}/classes ${WORK}/classes/*.class)
foreach(class IN LISTS classes)
    file(READ ${WORK}/classes/${class} digits HEX)
    file(WRITE ${WORK}/hex/${class} ${digits})
endforeach()

set(ROOT ${WORK}/hex)
set(FUNCTION EmbeddedJavaClasses)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/Embed.cmake)
