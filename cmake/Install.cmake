# `cmake --install BUILD [--prefix DIR]`: the programs in bin/, the asset pack in
# share/roulette/assets (the programs find it from their own folder), the host library with its
# header, and a package config so that a host build's find_package(Roulette) gives the library as
# Roulette::roulette.
include(CMakePackageConfigHelpers)

foreach(program IN ITEMS roulette roulette_odds roulette_soak roulette_configserver
                         roulette_store_attack)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
if(TARGET assets)
    install(DIRECTORY ${ROULETTE_ASSET_DIR}/ DESTINATION ${ROULETTE_INSTALL_ASSET_DIR})
endif()

if(TARGET roulette_jni)
    set(ROULETTE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Roulette)
    target_include_directories(roulette_jni INTERFACE
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/roulette>)
    install(TARGETS roulette_jni EXPORT RouletteTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/platform/jni/roulette_library.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/roulette)
    install(EXPORT RouletteTargets NAMESPACE Roulette:: DESTINATION ${ROULETTE_PACKAGE_DIR})
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/RouletteConfig.cmake.in
        ${PROJECT_BINARY_DIR}/RouletteConfig.cmake INSTALL_DESTINATION ${ROULETTE_PACKAGE_DIR})
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/RouletteConfigVersion.cmake
        COMPATIBILITY SameMajorVersion)
    install(FILES ${PROJECT_BINARY_DIR}/RouletteConfig.cmake
        ${PROJECT_BINARY_DIR}/RouletteConfigVersion.cmake DESTINATION ${ROULETTE_PACKAGE_DIR})
endif()
