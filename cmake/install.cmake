# The library with its headers, a CMake package and a pkg-config file.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/orvimgr)

install(TARGETS orvimgr EXPORT orvimgr INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/orvi TYPE INCLUDE)

# The library's own dependencies are private, so the exported target is the whole package.
install(EXPORT orvimgr NAMESPACE orvi:: FILE orvimgrConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(orvimgrConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/orvimgrConfigVersion.cmake DESTINATION ${package_folder})

# Relative to the file itself, so that it holds under any `cmake --install --prefix`.
file(RELATIVE_PATH include_from_lib ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/orvimgr.pc.in orvimgr.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orvimgr.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
