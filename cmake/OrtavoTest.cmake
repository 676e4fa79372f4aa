# ortavo_add_gtest(<target> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable per library. The shared test main creates the
# QApplication, pins the offscreen platform and a private settings folder.
function(ortavo_add_gtest target)
    if(NOT ORTAVO_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ortavo_testmain ${ARG_LIBS})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORTAVO_FONTES_TESTE=${CMAKE_SOURCE_DIR}")
endfunction()
