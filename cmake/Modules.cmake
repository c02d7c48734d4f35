# Sets `variable` to the C++ sources in the given folders and below them.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A folder of src/ as a library, named after its path: engine/core becomes engine_core.
# It leaves out the subfolders that are modules already. The other arguments go to target_link_libraries.
function(add_module folder)
    string(REPLACE "/" "_" name ${folder})
    find_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    get_property(taken DIRECTORY PROPERTY MODULE_SOURCES)
    list(REMOVE_ITEM sources ${taken})
    set_property(DIRECTORY APPEND PROPERTY MODULE_SOURCES ${sources})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} ${ARGN})
endfunction()
