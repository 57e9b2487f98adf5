# Archives come from another program, and images are checked with another decoder.
find_program(ZIP_PROGRAM zip REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
target_compile_definitions(media_tests PRIVATE ORVI_ZIP="${ZIP_PROGRAM}")
target_link_libraries(media_tests PRIVATE PkgConfig::stb)
