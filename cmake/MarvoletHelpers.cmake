# Small helpers shared by the subdirectories.

# mv_gtest_entries(<name> <target> <gtest filter> <shards> <environment> [LABEL <label>]
#                  [COST <seconds>]): ctest entries that run the GoogleTest program <target>
# over the tests <gtest filter> selects, as one process (<name>) or split by GoogleTest's own
# sharding into <shards> processes (<name>.0, <name>.1, ...) that run on separate cores. A
# failing entry prints the program's whole output, which names the failed tests. COST (the
# expected run time) lets ctest start the longest entries first on a fresh build.
function(mv_gtest_entries name target filter shards environment)
    cmake_parse_arguments(arg "" "LABEL;COST" "" ${ARGN})
    set(names "")
    if(shards GREATER 1)
        math(EXPR last "${shards} - 1")
        foreach(index RANGE ${last})
            add_test(NAME ${name}.${index} COMMAND ${target} --gtest_filter=${filter})
            set_tests_properties(${name}.${index} PROPERTIES ENVIRONMENT
                "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
            list(APPEND names ${name}.${index})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${target} --gtest_filter=${filter})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
        set(names ${name})
    endif()
    set_tests_properties(${names} PROPERTIES TIMEOUT 900)
    if(arg_LABEL)
        set_tests_properties(${names} PROPERTIES LABELS ${arg_LABEL})
    endif()
    if(arg_COST)
        set_tests_properties(${names} PROPERTIES COST ${arg_COST})
    endif()
endfunction()

# mv_engine_test(<subsystem> [SHARDS <n>] [COST <seconds>] [FULL_SET <gtest pattern>...]
#                [FULL_SET_SHARDS <n>] [FULL_SET_COST <seconds>]): every *.cpp under
# tests/engine/<subsystem>/ becomes one GoogleTest program, test_engine_<subsystem>, run by
# the ctest entry engine.<subsystem> (or its shards). The tests FULL_SET names (GoogleTest
# patterns) walk the whole set of 376,992 combinations: they get entries of their own,
# engine.<subsystem>.full_set, labelled `full-set`, so that `ctest -LE full-set` leaves them
# out of a quick local run; ./test.sh and CI run them.
function(mv_engine_test subsystem)
    cmake_parse_arguments(arg "" "SHARDS;COST;FULL_SET_SHARDS;FULL_SET_COST" "FULL_SET" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/tests/engine/${subsystem}/*.cpp")
    if(NOT sources)
        return()
    endif()
    set(target test_engine_${subsystem})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE marvolet_engine marvolet_testsupport
        GTest::gtest GTest::gtest_main GTest::gmock marvolet_settings)
    set(environment "MV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
    foreach(option SHARDS FULL_SET_SHARDS)
        if(NOT arg_${option})
            set(arg_${option} 1)
        endif()
    endforeach()
    set(cost "")
    if(arg_COST)
        set(cost COST ${arg_COST})
    endif()
    if(arg_FULL_SET)
        list(JOIN arg_FULL_SET ":" pattern)
        mv_gtest_entries(engine.${subsystem} ${target} "-${pattern}" ${arg_SHARDS}
            "${environment}" ${cost})
        set(full_set_cost "")
        if(arg_FULL_SET_COST)
            set(full_set_cost COST ${arg_FULL_SET_COST})
        endif()
        mv_gtest_entries(engine.${subsystem}.full_set ${target} "${pattern}"
            ${arg_FULL_SET_SHARDS} "${environment}" LABEL full-set ${full_set_cost})
    else()
        mv_gtest_entries(engine.${subsystem} ${target} "*" ${arg_SHARDS} "${environment}"
            ${cost})
    endif()
endfunction()

# mv_gui_tests(<test sources...>): the QtTest sources become one program, test_gui (with
# the shared helpers and the main that picks a test by name), and each source
# tests/gui/<name>.cpp a ctest entry gui.<name>, run offscreen in a process of its own.
function(mv_gui_tests)
    add_executable(test_gui ${ARGN} ${CMAKE_CURRENT_SOURCE_DIR}/gui_test_main.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/gui_test_support.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/gui_test_support.h)
    target_link_libraries(test_gui PRIVATE marvolet_gui marvolet_engine Qt6::Test
        marvolet_testsupport marvolet_settings)
    set_target_properties(test_gui PROPERTIES AUTOMOC ON)
    # In a unity batch GCC takes the test sources for headers and reports a test class whose
    # lambda captures a helper of the file's anonymous namespace; each file is still compiled
    # into this one program only, so nothing can be linked twice.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(test_gui PRIVATE -Wno-subobject-linkage)
    endif()
    foreach(test_file IN LISTS ARGN)
        get_filename_component(name "${test_file}" NAME_WE)
        add_test(NAME gui.${name} COMMAND test_gui ${name})
        set_tests_properties(gui.${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;LC_NUMERIC=C;MV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;MV_SAMPLE_DATA=${PROJECT_SOURCE_DIR}/data/sample;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/gui/lsan.supp:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1"
            TIMEOUT 300)
    endforeach()
endfunction()

# mv_check_layer_includes(<layer> "<allowed layers>" <sources...>): stops the configuration
# when an engine source includes a header of an engine layer it does not build on.
function(mv_check_layer_includes layer allowed)
    set(offenders "")
    foreach(f IN LISTS ARGN)
        file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"engine/([a-z_]+)/.*$" "\\1" used "${line}")
            if(NOT used STREQUAL layer AND NOT used IN_LIST allowed)
                list(APPEND offenders "${f}: ${line}")
            endif()
        endforeach()
        file(STRINGS "${f}" gui_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(gui|cli|app)/")
        if(gui_lines)
            list(APPEND offenders "${f}: ${gui_lines}")
        endif()
    endforeach()
    if(offenders)
        string(REPLACE ";" "\n" offenders "${offenders}")
        message(FATAL_ERROR "engine layer '${layer}' may include only ${layer} ${allowed}:\n${offenders}")
    endif()
endfunction()
