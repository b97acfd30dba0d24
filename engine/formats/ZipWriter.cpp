// Zip archives written through libzip.
#include "engine/formats/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Report.h"

namespace engine
{

// Drops whatever was gathered without writing it, which is how an archive that was never closed
// leaves the disk alone.
void ZipWriter::Closer::operator()(zip* archive) const
{
    zip_discard(archive);
}

// Sets up the archive in memory; the file itself is written by Close. A level outside the range is
// pulled to its nearest end, so 0 becomes 1 and 12 becomes 9.
std::unique_ptr<ZipWriter> ZipWriter::Create(const std::filesystem::path& path, int level, std::string* error)
{
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
    {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        ReportError(error, path.string() + ": cannot create the archive: " + zip_error_strerror(&err));
        zip_error_fini(&err);
        return nullptr;
    }
    auto writer = std::make_unique<ZipWriter>(Token{});
    writer->m_archive.reset(archive);
    writer->m_path = path;
    writer->m_level = std::clamp(level, 1, 9);
    return writer;
}

ZipWriter::~ZipWriter() = default;

bool ZipWriter::AddDirectory(std::string_view name, std::string* error)
{
    std::string entry(name);
    if (entry.empty() || entry.back() != '/') entry += '/';
    const zip_int64_t index = zip_dir_add(m_archive.get(), entry.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
    {
        ReportError(error,
                    m_path.string() + ": cannot add '" + entry + "': " + zip_strerror(m_archive.get()));
        return false;
    }
    return true;
}

// The copy changes hands on the way: it is ours until zip_source_buffer succeeds, then the
// source's, and the source is ours until zip_file_add succeeds. Each failure frees just what is
// still ours. A name added twice keeps the later data.
bool ZipWriter::AddFile(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error)
{
    // libzip reads the data only when the archive is written; it keeps its own copy.
    void* copy = std::malloc(std::max<std::size_t>(bytes.size(), 1));
    // At least one byte was asked for, since malloc(0) may return null and an empty file would
    // look like a lack of memory.
    if (!copy)
    {
        ReportError(error, m_path.string() + ": out of memory for '" + std::string(name) + "'");
        return false;
    }
    if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* source = zip_source_buffer(m_archive.get(), copy, bytes.size(), 1);
    if (!source)
    {
        std::free(copy);
        ReportError(error, m_path.string() + ": " + zip_strerror(m_archive.get()));
        return false;
    }
    const std::string entry(name);
    const zip_int64_t index =
        zip_file_add(m_archive.get(), entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0)
    {
        // Frees the copy too, because the source was made with the flag that hands it over; a
        // further free would be a double one.
        zip_source_free(source);
        ReportError(error,
                    m_path.string() + ": cannot add '" + entry + "': " + zip_strerror(m_archive.get()));
        return false;
    }
    return Finish(index, error);
}

bool ZipWriter::AddFile(std::string_view name, std::string_view text, std::string* error)
{
    return AddFile(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

// Applies the level and password in force at this moment, so changing the password later does not
// affect entries already added.
bool ZipWriter::Finish(std::int64_t index, std::string* error)
{
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(m_archive.get(), i, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(m_level)) <
            0 ||
        (!m_password.empty() &&
         zip_file_set_encryption(m_archive.get(), i, ZIP_EM_AES_256, m_password.c_str()) < 0))
    {
        ReportError(error, m_path.string() + ": " + zip_strerror(m_archive.get()));
        return false;
    }
    return true;
}

// zip_close frees the archive only when it succeeds. After a failure m_archive still owns it and
// the destructor discards it; after a success the pointer is released, not reset, to avoid a
// second free. Closing again then returns false without a message, and entries have to be added
// before.
bool ZipWriter::Close(std::string* error)
{
    if (!m_archive) return false;
    if (zip_close(m_archive.get()) < 0)
    {
        ReportError(error, m_path.string() + ": cannot write the archive: " + zip_strerror(m_archive.get()));
        return false;
    }
    // Closed: nothing is left to discard.
    (void)m_archive.release();
    return true;
}

} // namespace engine
