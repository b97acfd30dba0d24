// libzip (and the crypto and bzip2 libraries it brings) is opened with the first archive, so that a start,
// which reads none, does not load and bind them. These are the functions the zip reader and writer call, each
// handing on to the library's own; without the library, opening and creating fail, and the error texts say
// why.
#include <zip.h>

#include <cstring>
#include <string>

#include "engine/core/SharedLibrary.h"

namespace
{

// The object is made on the first call, by whichever wrapper runs first, and then shared by all of
// them. The versioned name is listed ahead of the plain one.
engine::SharedLibrary& Library()
{
    static engine::SharedLibrary library({"libzip.so.4", "libzip.so"});
    return library;
}

// `F` is a function type, taken by the wrappers with decltype from the declaration in zip.h, so
// the pointer's signature follows the header. The name is a plain string the compiler cannot
// check, so it must match the function exactly.
template <typename F> F* Find(const char* name)
{
    return Library().Function<F>(name);
}

// The reason, as a text that lives on: libzip's own texts live as long as their archive or error.
const char* Missing()
{
    // Static, so that the returned pointer stays valid after the call. Each call fills it anew,
    // which replaces the text an earlier pointer showed.
    static std::string text;
    text = Library().Error();
    if (text.empty()) text = "libzip cannot be opened";
    return text.c_str();
}

} // namespace

// These definitions carry the names and C linkage that zip.h declares, so code calling libzip
// links to them unchanged. Another libzip function needs a wrapper here before the program can use
// it without linking the library.
extern "C"
{

    zip_t* zip_open(const char* path, int flags, int* errorp)
    {
        // Looked up once, on the first call, and kept, as in each wrapper below. A null result is
        // kept as well, so a failed lookup is not tried again.
        static auto* f = Find<decltype(zip_open)>("zip_open");
        if (f) return f(path, flags, errorp);
        // The caller gets an ordinary libzip error code, so its usual error path works; the code
        // pointer may be null.
        if (errorp) *errorp = ZIP_ER_INTERNAL;
        return nullptr;
    }

    zip_t* zip_open_from_source(zip_source_t* source, int flags, zip_error_t* error)
    {
        static auto* f = Find<decltype(zip_open_from_source)>("zip_open_from_source");
        if (f) return f(source, flags, error);
        // Only the libzip code is set, the other fields keep what zip_error_init or the caller put
        // there. `source` is untouched and stays with the caller.
        if (error) error->zip_err = ZIP_ER_INTERNAL;
        return nullptr;
    }

    int zip_close(zip_t* archive)
    {
        static auto* f = Find<decltype(zip_close)>("zip_close");
        // -1 is also libzip's own failure value here, so callers need no separate case for an
        // absent library.
        return f ? f(archive) : -1;
    }

    void zip_discard(zip_t* archive)
    {
        static auto* f = Find<decltype(zip_discard)>("zip_discard");
        if (f) f(archive);
    }

    void zip_error_init(zip_error_t* error)
    {
        static auto* f = Find<decltype(zip_error_init)>("zip_error_init");
        if (f) return f(error);
        // Zeroing gives code 0, which is ZIP_ER_OK, so the struct can be read even though the
        // library never set it up.
        std::memset(error, 0, sizeof *error);
    }

    void zip_error_init_with_code(zip_error_t* error, int code)
    {
        static auto* f = Find<decltype(zip_error_init_with_code)>("zip_error_init_with_code");
        if (f) return f(error, code);
        std::memset(error, 0, sizeof *error);
        // Set after the memset, which would otherwise wipe the code again.
        error->zip_err = code;
    }

    void zip_error_fini(zip_error_t* error)
    {
        static auto* f = Find<decltype(zip_error_fini)>("zip_error_fini");
        // Without the library the fallbacks above only stored plain numbers, so there is nothing
        // to release.
        if (f) f(error);
    }

    const char* zip_error_strerror(zip_error_t* error)
    {
        static auto* f = Find<decltype(zip_error_strerror)>("zip_error_strerror");
        // The fallback does not look at `error`: its text says why the library is absent, whatever
        // code was stored. The same goes for the two functions below, which therefore cope with a
        // null archive or file in that case.
        return f ? f(error) : Missing();
    }

    const char* zip_strerror(zip_t* archive)
    {
        static auto* f = Find<decltype(zip_strerror)>("zip_strerror");
        return f ? f(archive) : Missing();
    }

    const char* zip_file_strerror(zip_file_t* file)
    {
        static auto* f = Find<decltype(zip_file_strerror)>("zip_file_strerror");
        return f ? f(file) : Missing();
    }

    zip_source_t* zip_source_buffer_create(const void* data, zip_uint64_t length, int freep,
                                           zip_error_t* error)
    {
        // When null comes back from the fallback, `data` has not been taken over or freed, even
        // with `freep` set.
        static auto* f = Find<decltype(zip_source_buffer_create)>("zip_source_buffer_create");
        if (f) return f(data, length, freep, error);
        if (error) error->zip_err = ZIP_ER_INTERNAL;
        return nullptr;
    }

    zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int freep)
    {
        static auto* f = Find<decltype(zip_source_buffer)>("zip_source_buffer");
        // There is no error argument, so null is the only sign of failure.
        return f ? f(archive, data, length, freep) : nullptr;
    }

    void zip_source_free(zip_source_t* source)
    {
        static auto* f = Find<decltype(zip_source_free)>("zip_source_free");
        // The creating functions above return null when the library is absent, so no source exists
        // that would need freeing.
        if (f) f(source);
    }

    int zip_set_default_password(zip_t* archive, const char* password)
    {
        static auto* f = Find<decltype(zip_set_default_password)>("zip_set_default_password");
        return f ? f(archive, password) : -1;
    }

    zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags)
    {
        static auto* f = Find<decltype(zip_get_num_entries)>("zip_get_num_entries");
        // The count is signed for this reason: test for a negative value before using it as a loop
        // bound, since -1 as an unsigned number is huge.
        return f ? f(archive, flags) : -1;
    }

    void zip_stat_init(zip_stat_t* st)
    {
        static auto* f = Find<decltype(zip_stat_init)>("zip_stat_init");
        if (f) return f(st);
        // A zeroed `valid` mask marks none of the fields as filled in.
        std::memset(st, 0, sizeof *st);
    }

    int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* st)
    {
        static auto* f = Find<decltype(zip_stat_index)>("zip_stat_index");
        // On the fallback path `st` is left as it was, so its fields mean something only after a
        // result of 0.
        return f ? f(archive, index, flags, st) : -1;
    }

    zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
    {
        static auto* f = Find<decltype(zip_fopen_index)>("zip_fopen_index");
        return f ? f(archive, index, flags) : nullptr;
    }

    zip_int64_t zip_fread(zip_file_t* file, void* buffer, zip_uint64_t length)
    {
        static auto* f = Find<decltype(zip_fread)>("zip_fread");
        // -1 is a failure, while 0 means the end of the entry; a read loop has to tell the two
        // apart.
        return f ? f(file, buffer, length) : -1;
    }

    int zip_fclose(zip_file_t* file)
    {
        static auto* f = Find<decltype(zip_fclose)>("zip_fclose");
        return f ? f(file) : -1;
    }

    zip_int64_t zip_dir_add(zip_t* archive, const char* name, zip_flags_t flags)
    {
        static auto* f = Find<decltype(zip_dir_add)>("zip_dir_add");
        // Success gives the new entry's index, which may be 0, so only a negative result is a
        // failure.
        return f ? f(archive, name, flags) : -1;
    }

    zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags)
    {
        static auto* f = Find<decltype(zip_file_add)>("zip_file_add");
        // The fallback does not take over `source`, so after -1 it is still the caller's to free.
        // A successful add hands it to the archive.
        return f ? f(archive, name, source, flags) : -1;
    }

    int zip_set_file_compression(zip_t* archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level)
    {
        static auto* f = Find<decltype(zip_set_file_compression)>("zip_set_file_compression");
        // `index` is the value returned by zip_file_add, so that result has to be checked before
        // it is passed on here or to zip_file_set_encryption.
        return f ? f(archive, index, method, level) : -1;
    }

    int zip_file_set_encryption(zip_t* archive, zip_uint64_t index, zip_uint16_t method, const char* password)
    {
        static auto* f = Find<decltype(zip_file_set_encryption)>("zip_file_set_encryption");
        return f ? f(archive, index, method, password) : -1;
    }
}
