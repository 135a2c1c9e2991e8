# The program finds its assets at ../share/torvane/assets, so an installation can be moved.
install(TARGETS torvane DESTINATION bin)
install(DIRECTORY ${TORVANE_ASSETS}/ DESTINATION share/torvane/assets PATTERN ".*" EXCLUDE)
install(FILES packaging/torvane.desktop DESTINATION share/applications)
install(FILES ${TORVANE_ASSETS}/hdr/etc/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME torvane.png)
install(FILES README.md docs/credits.md DESTINATION share/doc/torvane)
# The faces' licences ask to travel with the fonts made from them.
foreach(face Lemonada:fonts-lemonada ComicNeue:fonts-comic-neue DejaVuSans:fonts-dejavu-core)
    string(REPLACE ":" ";" face ${face})
    list(GET face 0 name)
    list(GET face 1 package)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/torvane/fonts RENAME ${name}.txt)
endforeach()
