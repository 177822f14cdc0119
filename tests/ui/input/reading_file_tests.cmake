# Reading files, the scramble and the code page.
eh_add_gtest(reading_file_test reading_file_test.cpp code_page_test.cpp scramble_test.cpp)
target_link_libraries(reading_file_test PRIVATE eh_readingfile)
