# The resource folder beside bin/: copies of assets/resources, and whatever the build-time tools add.

set(RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
add_custom_target(resources ALL)

# Makes FILES, the outputs of custom commands in the calling folder, part of the `resources` target.
function(add_resources name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(resources ${name})
endfunction()

set(plain_folder ${PROJECT_SOURCE_DIR}/assets/resources)
file(GLOB_RECURSE plain_names CONFIGURE_DEPENDS RELATIVE ${plain_folder} ${plain_folder}/*)
foreach(name IN LISTS plain_names)
    add_custom_command(OUTPUT ${RESOURCE_DIR}/${name} DEPENDS ${plain_folder}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${plain_folder}/${name} ${RESOURCE_DIR}/${name})
    list(APPEND plain_copies ${RESOURCE_DIR}/${name})
endforeach()
add_resources(plain_resources ${plain_copies})
