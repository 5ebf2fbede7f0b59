# Fills the package, the folder of everything that the game reads, from assets/.

set(packageFolder ${PROJECT_BINARY_DIR}/package)
set(packageFiles ${packageFolder}/.rendered.json)

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS assets/*.svg assets/*.css)
add_custom_command(OUTPUT ${packageFiles}
                   COMMAND tools/render_pictures.py assets/pictures ${packageFolder}
                   DEPENDS tools/render_pictures.py ${sheets}
                   WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                   COMMENT "Rendering the pictures" VERBATIM)

function(pack source name)
    add_custom_command(OUTPUT "${packageFolder}/${name}"
                       COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${packageFolder}/${name}"
                       DEPENDS "${source}" COMMENT "Packing ${name}" VERBATIM)
    set(packageFiles ${packageFiles} "${packageFolder}/${name}" PARENT_SCOPE)
endfunction()

file(GLOB readyMade CONFIGURE_DEPENDS assets/particles/*.plist assets/skeleton/* assets/sounds/*.mp3)
foreach(source IN LISTS readyMade)
    cmake_path(GET source FILENAME name)
    pack("${source}" "${name}")
endforeach()

# Free fonts, under the names by which the game asks for them.
pack(/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf Arial_Rounded_MT_Bold.ttf)
pack(/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf DIGITAL-7.TTF)

add_custom_target(assets ALL DEPENDS ${packageFiles})
