# Installation and the Debian package. The layout under the prefix is the one
# the program looks for beside itself (see content/AssetsDirectory.h):
#   bin/kro, share/kro/master/*.csv, share/kro/fonts/DejaVuSans.ttf,
#   share/applications/kro.desktop, share/icons/hicolor/256x256/apps/kro.png
include(GNUInstallDirs)

install(TARGETS kro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/master DESTINATION ${CMAKE_INSTALL_DATADIR}/kro
  FILES_MATCHING PATTERN "*.csv")

# The typeface the game writes with travels with it, so texts look the same wherever it is installed.
find_file(KRO_FONT_FILE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts NO_DEFAULT_PATH)
if(KRO_FONT_FILE)
  install(FILES ${KRO_FONT_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/kro/fonts)
else()
  message(WARNING "DejaVuSans.ttf not found (fonts-dejavu-core): the package will use the system's font")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/cmake/kro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/app/kro.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Top-down action game with a backpack between floors")
set(CPACK_PACKAGE_CONTACT "kro developers <kro@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
