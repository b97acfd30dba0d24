// libcurl is opened on the first request rather than at start-up: its TLS and protocol libraries are
// a large part of what the dynamic loader would otherwise do before the first frame. These are the
// functions the HTTP client calls, each handing on to the library's own.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <chrono>
#include <cstdarg>
#include <string>
#include <thread>

#include "engine/core/SharedLibrary.h"

namespace
{

engine::SharedLibrary& Curl()
{
    static engine::SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    return library;
}

} // namespace

extern "C"
{

    CURLcode curl_global_init(long flags)
    {
        static auto* f = Curl().Function<decltype(curl_global_init)>("curl_global_init");
        return f ? f(flags) : CURLE_FAILED_INIT;
    }

    void curl_global_cleanup(void)
    {
        static auto* f = Curl().Function<decltype(curl_global_cleanup)>("curl_global_cleanup");
        if (f) f();
    }

    CURL* curl_easy_init(void)
    {
        static auto* f = Curl().Function<decltype(curl_easy_init)>("curl_easy_init");
        return f ? f() : nullptr;
    }

    void curl_easy_cleanup(CURL* handle)
    {
        static auto* f = Curl().Function<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
        if (f) f(handle);
    }

    // libcurl declares these with an enum before the "...": the enum is int-sized, so va_start finds the
    // arguments where the caller put them, which clang cannot tell from the declaration.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
    // The value's type follows from the option's number, as libcurl reads it.
    CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
    {
        static auto* f = Curl().Function<decltype(curl_easy_setopt)>("curl_easy_setopt");
        if (!f) return CURLE_FAILED_INIT;
        va_list args;
        va_start(args, option);
        CURLcode result;
        if (option < CURLOPTTYPE_OBJECTPOINT)
            result = f(handle, option, va_arg(args, long));
        else if (option < CURLOPTTYPE_FUNCTIONPOINT)
            result = f(handle, option, va_arg(args, void*));
        else if (option < CURLOPTTYPE_OFF_T)
            result = f(handle, option, va_arg(args, void (*)()));
        else if (option < CURLOPTTYPE_BLOB)
            result = f(handle, option, va_arg(args, curl_off_t));
        else
            result = f(handle, option, va_arg(args, void*));
        va_end(args);
        return result;
    }

    // Every value libcurl reports comes back through a pointer.
    CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
    {
        static auto* f = Curl().Function<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
        if (!f) return CURLE_FAILED_INIT;
        va_list args;
        va_start(args, info);
        const CURLcode result = f(handle, info, va_arg(args, void*));
        va_end(args);
        return result;
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    const char* curl_easy_strerror(CURLcode code)
    {
        static auto* f = Curl().Function<decltype(curl_easy_strerror)>("curl_easy_strerror");
        if (f) return f(code);
        static const std::string why = Curl().Error();
        return why.c_str();
    }

    curl_slist* curl_slist_append(curl_slist* list, const char* text)
    {
        static auto* f = Curl().Function<decltype(curl_slist_append)>("curl_slist_append");
        return f ? f(list, text) : list;
    }

    void curl_slist_free_all(curl_slist* list)
    {
        static auto* f = Curl().Function<decltype(curl_slist_free_all)>("curl_slist_free_all");
        if (f) f(list);
    }

    CURLM* curl_multi_init(void)
    {
        static auto* f = Curl().Function<decltype(curl_multi_init)>("curl_multi_init");
        return f ? f() : nullptr;
    }

    CURLMcode curl_multi_cleanup(CURLM* multi)
    {
        static auto* f = Curl().Function<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
        return f ? f(multi) : CURLM_BAD_HANDLE;
    }

    CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle)
    {
        static auto* f = Curl().Function<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
        return f ? f(multi, handle) : CURLM_BAD_HANDLE;
    }

    CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle)
    {
        static auto* f = Curl().Function<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
        return f ? f(multi, handle) : CURLM_BAD_HANDLE;
    }

    CURLMcode curl_multi_perform(CURLM* multi, int* running)
    {
        static auto* f = Curl().Function<decltype(curl_multi_perform)>("curl_multi_perform");
        if (!f && running) *running = 0;
        return f ? f(multi, running) : CURLM_BAD_HANDLE;
    }

    CURLMsg* curl_multi_info_read(CURLM* multi, int* left)
    {
        static auto* f = Curl().Function<decltype(curl_multi_info_read)>("curl_multi_info_read");
        if (!f && left) *left = 0;
        return f ? f(multi, left) : nullptr;
    }

    CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs,
                              int* ready)
    {
        static auto* f = Curl().Function<decltype(curl_multi_poll)>("curl_multi_poll");
        if (f) return f(multi, extra, count, timeoutMs, ready);
        // Nothing to wait on without the library; waiting out the time keeps the caller's loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return CURLM_BAD_HANDLE;
    }

    CURLMcode curl_multi_wakeup(CURLM* multi)
    {
        static auto* f = Curl().Function<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
        return f ? f(multi) : CURLM_BAD_HANDLE;
    }

    // The address parser, which checks where a redirect leads.
    CURLU* curl_url(void)
    {
        static auto* f = Curl().Function<decltype(curl_url)>("curl_url");
        return f ? f() : nullptr;
    }

    void curl_url_cleanup(CURLU* handle)
    {
        static auto* f = Curl().Function<decltype(curl_url_cleanup)>("curl_url_cleanup");
        if (f) f(handle);
    }

    CURLUcode curl_url_set(CURLU* handle, CURLUPart what, const char* part, unsigned int flags)
    {
        static auto* f = Curl().Function<decltype(curl_url_set)>("curl_url_set");
        return f ? f(handle, what, part, flags) : CURLUE_OUT_OF_MEMORY;
    }

    CURLUcode curl_url_get(CURLU* handle, CURLUPart what, char** part, unsigned int flags)
    {
        static auto* f = Curl().Function<decltype(curl_url_get)>("curl_url_get");
        return f ? f(handle, what, part, flags) : CURLUE_OUT_OF_MEMORY;
    }

    void curl_free(void* pointer)
    {
        static auto* f = Curl().Function<decltype(curl_free)>("curl_free");
        if (f) f(pointer);
    }

} // extern "C"
