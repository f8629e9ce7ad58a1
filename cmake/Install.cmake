# Installing Nidoteca as a desktop program (cmake --install, make package).
# Installed, the program keeps the breeder's data in $XDG_DATA_HOME/Nidoteca
# and reads its templates and manual from <prefix>/share/nidoteca, which it
# finds from its own folder (core/data/AppPaths): the tree can be relocated.
include(GNUInstallDirs)

set(NIDOTECA_APP_ID org.nidoteca.Nidoteca)
set(NIDOTECA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/nidoteca)
set(NIDOTECA_SCREENSHOTS_URL "https://nidoteca.org/screenshots" CACHE STRING
    "Web address where resources/screenshots/ is published (named in the AppStream file)")

file(RELATIVE_PATH NIDOTECA_SHARE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/nidoteca)
set_property(SOURCE ${NIDOTECA_SRC}/core/data/AppPaths.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS NIDOTECA_SHARE_FROM_BIN="${NIDOTECA_SHARE_FROM_BIN}")
set_property(SOURCE ${NIDOTECA_SRC}/app/CommandLine.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS NIDOTECA_VERSION="${PROJECT_VERSION}")
set_property(SOURCE ${NIDOTECA_SRC}/admin/AdminCommands.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS NIDOTECA_VERSION="${PROJECT_VERSION}")
set_property(SOURCE ${NIDOTECA_SRC}/app/Inicio.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS NIDOTECA_APP_ID="${NIDOTECA_APP_ID}")

set(NIDOTECA_DESKTOP ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop)
set(NIDOTECA_PACKAGING ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${NIDOTECA_DESKTOP}/${NIDOTECA_APP_ID}.metainfo.xml.in
               ${NIDOTECA_PACKAGING}/${NIDOTECA_APP_ID}.metainfo.xml @ONLY)

# Manual pages, compressed as Debian keeps them, with the version in their heading.
# PackageTest compares them with the tools' own --help. The Portuguese pages
# are the default ones (man1/); the translations go to man's language folders.
set(NIDOTECA_VERSION ${PROJECT_VERSION})
find_program(NIDOTECA_GZIP gzip REQUIRED)
set(NIDOTECA_MAN_PAGES)
foreach(language pt en es)
  # The Portuguese sources and pages sit at the top, the others in their language's folder.
  if(language STREQUAL "pt")
    set(subfolder "")
  else()
    set(subfolder "/${language}")
  endif()
  foreach(page nidoteca nidoteca-admin)
    set(built ${NIDOTECA_PACKAGING}/man${subfolder}/${page}.1)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/resources/man${subfolder}/${page}.1 ${built} @ONLY)
    add_custom_command(OUTPUT ${built}.gz
      COMMAND ${NIDOTECA_GZIP} -9 -n -f -k ${built}
      DEPENDS ${built})
    list(APPEND NIDOTECA_MAN_PAGES_${language} ${built}.gz)
    list(APPEND NIDOTECA_MAN_PAGES ${built}.gz)
  endforeach()
endforeach()
# The changelog as Debian packages carry it, compressed the same way.
set(NIDOTECA_CHANGELOG ${NIDOTECA_PACKAGING}/changelog.gz)
add_custom_command(OUTPUT ${NIDOTECA_CHANGELOG}
  COMMAND ${NIDOTECA_GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/resources/package/changelog > ${NIDOTECA_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/package/changelog)
add_custom_target(nidoteca_man_pages ALL DEPENDS ${NIDOTECA_MAN_PAGES} ${NIDOTECA_CHANGELOG})

install(TARGETS nidoteca nidoteca-admin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/resources/reports/ DESTINATION ${NIDOTECA_SHARE_DIR}/Listagens
        FILES_MATCHING PATTERN "*.rpt")
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/resources/help/ DESTINATION ${NIDOTECA_SHARE_DIR}/HELP
        PATTERN ".*" EXCLUDE)
install(FILES ${NIDOTECA_DESKTOP}/${NIDOTECA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NIDOTECA_PACKAGING}/${NIDOTECA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${NIDOTECA_DESKTOP}/nidoteca.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${NIDOTECA_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${NIDOTECA_DESKTOP}/icons/nidoteca-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${NIDOTECA_APP_ID}.png)
endforeach()
install(FILES ${NIDOTECA_MAN_PAGES_pt} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(language en es)
  install(FILES ${NIDOTECA_MAN_PAGES_${language}} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
# The licence, and the licences of what the program links (machine-readable format).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/package/copyright ${NIDOTECA_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nidoteca)

# make package: a Debian package whose dependencies are read from the libraries
# the executables link (dpkg-shlibdeps). A project that includes this one as a
# subproject packages itself.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nidoteca)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nidoteca")
set(CPACK_PACKAGE_CONTACT "Nidoteca <nidoteca@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "records of a bird breeder's aviary")
set(CPACK_PACKAGE_DESCRIPTION
    "Nidoteca keeps the records of a bird breeder's aviary: the stock of birds and its archive, the breeding register (couples, clutches, eggs, expected hatching dates), pedigrees, breeding statistics with charts, printed lists, reference tables and an address book. Its screens are in Portuguese, English and Spanish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in the interface's language; no library links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
include(CPack)
