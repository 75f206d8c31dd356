# `cmake --install` lays the game out as a system package would: the program in bin/, its data in share/ottra (where
# platform::FindBuiltData looks beside the program), and a desktop entry with the game's icon. Only the game itself is
# installed; the tools stay in the build tree.
install(TARGETS ottra RUNTIME DESTINATION bin)

# The build's data folder links to the folders that are read as they are; an installed game gets copies of them.
foreach(entry IN LISTS OTTRA_DATA_AS_IS)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/${entry})
        install(DIRECTORY data/${entry} DESTINATION share/ottra)
    else()
        install(FILES data/${entry} DESTINATION share/ottra)
    endif()
    list(APPEND linked PATTERN ${entry} EXCLUDE)
endforeach()
# The baked folders are flat, so a linked entry's name stands only at the top.
install(DIRECTORY ${OTTRA_DATA}/ DESTINATION share/ottra ${linked})

install(FILES data/desktop/ottra.desktop DESTINATION share/applications)
install(FILES ${OTTRA_DATA}/art/WindowIcon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ottra.png)
