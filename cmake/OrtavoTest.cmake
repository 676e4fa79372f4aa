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
    # Discovered tests carry SKIP_REGULAR_EXPRESSION "[  SKIPPED ]", so a GTEST_SKIP shows
    # as skipped in CTest instead of passed.
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
