add_dependencies(example_tests orvi-host)
target_compile_definitions(example_tests PRIVATE
    ORVI_HOST="$<TARGET_FILE:orvi-host>"
    ORVI_SAMPLE_PROJECT="${PROJECT_SOURCE_DIR}/examples/sample_project.xml")
