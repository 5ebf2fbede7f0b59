# add_jar(TARGET NAME.jar FOLDER [jar's options]) makes a jar, beside the programs, of the Java sources under a folder.
# CMake's own module cannot work in a folder with a letter beyond ASCII unless the locale happens to allow it.
function(add_jar target name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${folder}/*.txt)
    set(inUtf8 ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/classes)
    # Joining strings inline spares the virtual machine from generating code for it at every start.
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}
                       COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
                       COMMAND ${inUtf8} ${Java_JAVAC_EXECUTABLE} --release 17 -Xlint:all -Werror
                               -XDstringConcat=inline -classpath ${folder} -d ${classes} ${sources}
                       COMMAND ${inUtf8} ${Java_JAR_EXECUTABLE} --create --no-compress
                               --file ${PROJECT_BINARY_DIR}/${name} ${ARGN} -C ${classes} .
                       DEPENDS ${sources} ${resources}
                       WORKING_DIRECTORY ${folder}
                       COMMENT "Building ${name}" VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${PROJECT_BINARY_DIR}/${name})
endfunction()
