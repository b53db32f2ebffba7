# cmake -DROOT=<folder> -DOUTPUT=<file> -P HashFolders.cmake
#
# Writes a C++ initializer {"name", "hash"} for each subfolder of ROOT, the hash covering all files in it.
set(rows "")
file(GLOB folders RELATIVE ${ROOT} ${ROOT}/*)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${ROOT}/${folder})
        set(hash "")
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
        foreach(file IN LISTS files)
            file(SHA1 ${file} file_hash)
            string(SHA1 hash "${hash}${file_hash}")
        endforeach()
        string(APPEND rows "{\"${folder}\", \"${hash}\"},\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${rows}")
