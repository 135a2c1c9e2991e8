# Run as a test: the game, the tests and the benchmarks reach SDL and OpenGL only through the engine and the host.
#   cmake -DSOURCE=<project folder> -P CheckHeaders.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/src/*.h ${SOURCE}/src/*.cpp ${SOURCE}/tests/*.h
     ${SOURCE}/tests/*.cpp ${SOURCE}/bench/*.h ${SOURCE}/bench/*.cpp)
list(FILTER files EXCLUDE REGEX "^src/(engine|desktop)/")
foreach(file ${files})
    file(STRINGS ${SOURCE}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|GL|GLES[0-9]*|EGL|KHR)[/_.]")
    foreach(line ${includes})
        string(STRIP "${line}" line)
        list(APPEND offenders "${file}: ${line}")
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " offenders)
    message(FATAL_ERROR "Only src/engine, src/desktop and the tools may include SDL or OpenGL headers:\n  ${offenders}")
endif()
