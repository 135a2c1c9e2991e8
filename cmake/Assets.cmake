# The first python3 on the PATH need not be the one that the distribution's modules were installed for.
function(torvane_has_asset_modules result candidate)
    execute_process(COMMAND ${candidate} -c "import gi, numpy, PIL" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(TORVANE_PYTHON python3 VALIDATOR torvane_has_asset_modules REQUIRED)

# Every kind of build shares one copy.
set(TORVANE_ASSETS ${PROJECT_SOURCE_DIR}/build/assets CACHE PATH "Where the built assets go")

add_custom_target(assets ALL
    COMMAND ${TORVANE_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py --out ${TORVANE_ASSETS}
    COMMENT "Building the assets"
    USES_TERMINAL)
