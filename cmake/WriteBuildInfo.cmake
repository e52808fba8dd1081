# cmake -DSOURCE_DIR=... -DVERSION=... -DOUTPUT=... -P WriteBuildInfo.cmake
set(commit unknown)
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE failed)
    if(NOT failed AND head)
        set(commit ${head})
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain
                                --untracked-files=no
                        OUTPUT_VARIABLE changes ERROR_QUIET)
        if(changes)
            string(APPEND commit "-modified")
        endif()
    endif()
endif()
file(WRITE ${OUTPUT}.new
     "#pragma once\n#define ROULETTE_BUILD_VERSION \"${VERSION}\"\n"
     "#define ROULETTE_BUILD_COMMIT \"${commit}\"\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
