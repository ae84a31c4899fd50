# The Debian package (cpack -G DEB in a build folder; scripts/build-deb.sh).
# The install rules of the folders lay out the programs and their data under
# the prefix; this file adds the desktop data, the Debian documents and the
# package's control fields.

find_program(GZIP_PROGRAM gzip REQUIRED)

# Desktop integration: the metainfo file, the program's manual page.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/com.pavorin.ornisflex.metainfo.xml" DESTINATION share/metainfo)
set(_ornis_pkg_dir "${CMAKE_BINARY_DIR}/packaging")
add_custom_command(
  OUTPUT "${_ornis_pkg_dir}/ornisflex.1.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_ornis_pkg_dir}"
  COMMAND ${GZIP_PROGRAM} -9n -c "${CMAKE_SOURCE_DIR}/packaging/ornisflex.1" > "${_ornis_pkg_dir}/ornisflex.1.gz"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/ornisflex.1"
  VERBATIM)

# The Debian documents: copyright and the changelog of this version.
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${_ornis_pkg_dir}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${_ornis_pkg_dir}/changelog.gz"
  COMMAND ${GZIP_PROGRAM} -9n -c "${_ornis_pkg_dir}/changelog" > "${_ornis_pkg_dir}/changelog.gz"
  DEPENDS "${_ornis_pkg_dir}/changelog"
  VERBATIM)
add_custom_target(ornis_package_documents ALL DEPENDS "${_ornis_pkg_dir}/ornisflex.1.gz" "${_ornis_pkg_dir}/changelog.gz")
install(FILES "${_ornis_pkg_dir}/ornisflex.1.gz" DESTINATION share/man/man1)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${_ornis_pkg_dir}/changelog.gz" DESTINATION share/doc/ornisflex)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ornisflex)
set(CPACK_PACKAGE_VENDOR Pavorin)
set(CPACK_PACKAGE_CONTACT "Pavorin <support@pavorin.com>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label designer for pre-cut label sheets, with mail merge")
set(CPACK_PACKAGE_DESCRIPTION
    "Ornis Flex designs labels and prints them on pre-cut label sheets: pick a
sheet product from the catalogue, lay out one label with texts, data fields,
serial numbers, dates, barcodes, shapes, word art and pictures, and print it
on every label of as many sheets as needed, or once for every record of an
address book or data file.
.
ornisflex-batch prints designs, reports, barcodes and mazes from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.pavorin.com/")
# The shared libraries give most dependencies; what the programs load by
# name (the database driver, the picture and icon plug-ins) and the fonts
# their substitutions name are added here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6, fonts-wqy-zenhei, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-image-formats-plugins, libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/packages")
include(CPack)
