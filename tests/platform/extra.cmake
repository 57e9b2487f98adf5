# A real module beside the test executable.
add_library(orvi_test_dialog MODULE ${CMAKE_CURRENT_LIST_DIR}/dialog_module.cpp)
target_link_libraries(orvi_test_dialog PRIVATE orvi_contract)
set_target_properties(orvi_test_dialog PROPERTIES
    PREFIX ""
    OUTPUT_NAME TestDialog
    SUFFIX .dll
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_dependencies(platform_tests orvi_test_dialog)
