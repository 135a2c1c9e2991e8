# Run as a test: each folder of src includes only the folders above it in the list below, so that the engine knows
# nothing of the game and a screen can be read without the ones after it. ARCHITECTURE.md gives the few exceptions.
#   cmake -DSOURCE=<project folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(layers engine platform core objects ui_kit player "enemies bosses" levels gameplay "menus shop story" app desktop)
# Who may include what stands beside it or below it, and why.
set(allowed
    # The game state installs the contact listener and shakes the screen.
    "core/GameManagerObjects.cpp>objects"
    # A boss is an enemy.
    "bosses>enemies"
    # The map opens the shop, and the shop's panels are the map's.
    "menus>shop" "shop>menus")

set(rank 0)
foreach(layer ${layers})
    separate_arguments(folders UNIX_COMMAND "${layer}")
    foreach(folder ${folders})
        set(rank_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCE}/src ${SOURCE}/src/*.h ${SOURCE}/src/*.cpp)
foreach(file ${files})
    string(REGEX MATCH "^[^/]+" from "${file}")
    file(STRINGS ${SOURCE}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line ${includes})
        string(REGEX REPLACE "^[^\"]*\"([a-z_]+)/.*$" "\\1" to "${line}")
        if(to STREQUAL from OR NOT DEFINED rank_${to})
            continue()
        endif()
        if(rank_${to} LESS rank_${from})
            continue()
        endif()
        if("${from}>${to}" IN_LIST allowed OR "${file}>${to}" IN_LIST allowed)
            continue()
        endif()
        string(STRIP "${line}" line)
        list(APPEND offenders "src/${file}: ${line}")
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " offenders)
    message(FATAL_ERROR "These includes point down the list of folders in ARCHITECTURE.md:\n  ${offenders}")
endif()
