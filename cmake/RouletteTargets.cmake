# Helpers that turn folders into targets, so that adding a source file needs no CMake edit.

set(ROULETTE_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

function(roulette_glob_sources out)
    set(all)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
        list(APPEND all ${found})
    endforeach()
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# roulette_library(NAME DIRS dir... [EXCLUDE regex] DEPS target...)
function(roulette_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
    roulette_glob_sources(srcs ${ARG_DIRS})
    if(ARG_EXCLUDE)
        list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        target_compile_options(${name} PRIVATE ${ROULETTE_WARNINGS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# roulette_tests(NAME DIR tests/dir DEPS target...): one GoogleTest binary per test folder.
function(roulette_tests name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    roulette_glob_sources(srcs ${ARG_DIR})
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE ${ROULETTE_WARNINGS})
    target_compile_definitions(${name} PRIVATE
        ROULETTE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ROULETTE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # Every parameterised suite names its cases: ctest shows those names, not the values' bytes.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "ROULETTE_ASSETS=${ROULETTE_ASSET_DIR}")
endfunction()
