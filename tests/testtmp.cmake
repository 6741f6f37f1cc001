# Empties ROOT and creates each folder of FOLDERS ('|'-separated) under it.
file(REMOVE_RECURSE ${ROOT})
string(REPLACE "|" ";" folders "${FOLDERS}")
foreach(folder ${folders})
    file(MAKE_DIRECTORY ${folder})
endforeach()
