# Fails when a file of gui/FOLDER includes a header of a GUI folder outside ALLOWED (FOLDER and
# the folders its library declares), or reaches out of its folder by a relative path.
# Called by zor_gui_library with FOLDER, ALLOWED and SOURCES (comma-separated) and STAMP.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" sources "${SOURCES}")
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"gui/([^/\"]+)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
            string(APPEND faults "\n  ${source}: ${line}")
        elseif(line MATCHES "\"\\.\\./")
            string(APPEND faults "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "gui/${FOLDER} may include only gui/{${ALLOWED}}; add the folder to its "
        "USES in src/gui/CMakeLists.txt if the layers allow it:${faults}")
endif()
file(TOUCH ${STAMP})
