# ortavo_public_headers(<target> <prefix> [<folder>])
# Makes the headers of the current folder reachable as <prefix/Header.h> by the target and by
# whoever links it: a link in the build tree names the folder by its library, so each library
# sees only the headers of what it links.
function(ortavo_public_headers target prefix)
    set(raiz ${CMAKE_BINARY_DIR}/include/${target})
    set(ligacao ${raiz}/${prefix})
    get_filename_component(pai ${ligacao} DIRECTORY)
    file(MAKE_DIRECTORY ${pai})
    if(NOT IS_SYMLINK ${ligacao})
        set(pasta ${CMAKE_CURRENT_SOURCE_DIR})
        if(ARGC GREATER 2)
            set(pasta ${ARGV2})
        endif()
        file(CREATE_LINK ${pasta} ${ligacao} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${raiz})
endfunction()

# ortavo_library(<target> <define>)
# A shared library that exports only what its headers mark with its export macro; <define>
# tells the macro it is building the library.
function(ortavo_library target define)
    target_compile_definitions(${target} PRIVATE ${define})
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
