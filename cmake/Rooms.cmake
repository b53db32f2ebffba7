# hexpot_room(<target> <folder> [EXCEPT <subfolder>] [USES <targets>...] [HIDES <targets>...])
#
# Makes a library of a folder's sources, main.cpp apart. Its headers are included as "<folder>/Name.h" and can be
# reached only by targets that link it, so an include that runs against the order of the rooms does not compile.
# USES is passed on to those targets, HIDES is not.
function(hexpot_room target folder)
    cmake_parse_arguments(ROOM "" "EXCEPT" "USES;HIDES" ${ARGN})
    set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ROOM_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${ROOM_EXCEPT}/")
    endif()

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${source_dir} ${include_root}/${folder} SYMBOLIC)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_HIDES})
endfunction()
