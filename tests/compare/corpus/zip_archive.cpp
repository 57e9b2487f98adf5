/*
 * Writes one item into a new ZIP archive through minizip. The steps run in a fixed order, each
 * only if the one before succeeded, and a failure in the chain becomes an exception.
 */
#include "corpus/zip_archive.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <minizip/zip.h>
#include <zlib.h>

namespace orvi::compare {

void WriteZipArchive(const std::filesystem::path& archive, std::string_view item, std::string_view content) {
    const auto close = [](zipFile file) { zipClose(file, nullptr); };
    // The deleter closes the archive on every way out, also when an exception is thrown, and is
    // not called for a null handle.
    const std::unique_ptr<void, decltype(close)> zip(zipOpen64(archive.c_str(), APPEND_STATUS_CREATE), close);
    // A fixed date, so that the corpus does not change with the clock.
    zip_fileinfo information{};
    // Months count from 0, so 2 is March, while the year is given in full.
    information.tmz_date = {
        .tm_sec = 0, .tm_min = 0, .tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 2024};
    const std::string name(item);
    const bool written =
        zip &&
        zipOpenNewFileInZip64(zip.get(), name.c_str(), &information, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_BEST_COMPRESSION, 0) == ZIP_OK &&
        zipWriteInFileInZip(zip.get(), content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
        zipCloseFileInZip(zip.get()) == ZIP_OK;
    if (!written) {
        throw std::runtime_error("cannot write " + archive.string());
    }
}

}  // namespace orvi::compare
