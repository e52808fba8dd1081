# The version of the game and the commit a build was made from, as the header
# roulette_build_info.h in the build folder. The commit is looked up at every build, and the
# header rewritten only when it changed, so that an unchanged checkout rebuilds nothing.
set(ROULETTE_VERSION ${PROJECT_VERSION}) # project() in the top CMakeLists.txt holds it
set(ROULETTE_BUILD_INFO_DIR ${PROJECT_BINARY_DIR}/build_info)
set(ROULETTE_BUILD_INFO_HEADER ${ROULETTE_BUILD_INFO_DIR}/roulette_build_info.h)

add_custom_target(build_info
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${ROULETTE_VERSION}
            -DOUTPUT=${ROULETTE_BUILD_INFO_HEADER} -P ${PROJECT_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
    BYPRODUCTS ${ROULETTE_BUILD_INFO_HEADER}
    COMMENT "Looking up the commit of the build"
    VERBATIM)

# The library holding engine/command_line/command_line.cpp reads the header.
function(roulette_use_build_info target)
    target_include_directories(${target} PRIVATE ${ROULETTE_BUILD_INFO_DIR})
    add_dependencies(${target} build_info)
endfunction()
