# Helpers that turn folders into targets, so that adding a source file needs no CMake edit.

set(ROULETTE_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(ROULETTE_WERROR)
    list(APPEND ROULETTE_WARNINGS -Werror)
endif()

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

# roulette_tests(NAME DIR tests/dir [LABEL label] [EXCLUDE regex] DEPS target...): one GoogleTest
# binary per test folder; its tests carry the ctest label (unit unless named: `ctest -L script`
# runs one kind).
function(roulette_tests name)
    cmake_parse_arguments(ARG "" "DIR;LABEL;EXCLUDE" "DEPS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    roulette_glob_sources(srcs ${ARG_DIR})
    if(ARG_EXCLUDE)
        list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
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
        PROPERTIES ENVIRONMENT "ROULETTE_ASSETS=${ROULETTE_ASSET_DIR}" LABELS ${ARG_LABEL})
endfunction()

# ---- The game's layers.
# roulette_game_layer(FOLDER [LAYERS folder...] [DEPS target...]): the library game_FOLDER of
# FOLDER's sources, linking the layers it names (each below it) and DEPS. Records the folders
# FOLDER may include (its layers and everything below them) for roulette_layer_checks.
function(roulette_game_layer folder)
    cmake_parse_arguments(ARG "" "" "LAYERS;DEPS" ${ARGN})
    set(targets)
    set(below)
    foreach(layer IN LISTS ARG_LAYERS)
        if(NOT TARGET game_${layer})
            message(FATAL_ERROR "layer ${folder} names ${layer}, which is not below it")
        endif()
        list(APPEND targets game_${layer})
        get_property(under GLOBAL PROPERTY ROULETTE_LAYER_BELOW_${layer})
        list(APPEND below ${layer} ${under})
    endforeach()
    list(REMOVE_DUPLICATES below)
    roulette_library(game_${folder} DIRS ${folder} DEPS ${targets} ${ARG_DEPS})
    set_property(GLOBAL PROPERTY ROULETTE_LAYER_BELOW_${folder} ${below})
    set_property(GLOBAL APPEND PROPERTY ROULETTE_GAME_LAYERS ${folder})
    set(ROULETTE_GAME_LIBRARIES ${ROULETTE_GAME_LIBRARIES} game_${folder} PARENT_SCOPE)
endfunction()

# After the last layer: one executable per layer that links every object of the layer with only
# the layers below it (so a call upwards is an undefined symbol), and the layer_includes test.
function(roulette_layer_checks)
    get_property(layers GLOBAL PROPERTY ROULETTE_GAME_LAYERS)
    set(table)
    foreach(folder IN LISTS layers)
        get_property(below GLOBAL PROPERTY ROULETTE_LAYER_BELOW_${folder})
        string(REPLACE ";" "," below_text "${below}")
        list(APPEND table "${folder}:${below_text}")
        if(TARGET game_${folder})
            get_target_property(type game_${folder} TYPE)
            if(type STREQUAL "STATIC_LIBRARY")
                add_executable(layer_check_${folder} ${PROJECT_SOURCE_DIR}/cmake/layer_check_main.cpp)
                target_link_libraries(layer_check_${folder}
                    PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game_${folder}>")
            endif()
        endif()
    endforeach()
    if(BUILD_TESTING)
        string(REPLACE ";" "|" table_text "${table}")
        add_test(NAME layer_includes
                 COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DLAYERS=${table_text}"
                         -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
        set_tests_properties(layer_includes PROPERTIES LABELS unit)
        # Every layer below app/, counted for the process-wide lookups it makes.
        set(lower ${layers})
        list(REMOVE_ITEM lower app)
        string(REPLACE ";" "|" lower_text "${lower}")
        string(REPLACE ";" "|" allowed_text "${ROULETTE_LOOKUPS_BELOW_APP}")
        add_test(NAME service_lookups
                 COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DFOLDERS=${lower_text}"
                         "-DALLOWED=${allowed_text}"
                         -P ${PROJECT_SOURCE_DIR}/cmake/check_service_lookups.cmake)
        set_tests_properties(service_lookups PROPERTIES LABELS unit)
    endif()
endfunction()
