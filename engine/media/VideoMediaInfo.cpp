/*
 * Reads a video's size, rate, length and frame count through libavformat, which is loaded at run
 * time. Read first gets the function table from LoadLibav, then turns the location into a local
 * path, opens it and picks a video stream to fill the result from. Each step that fails returns
 * through Fail with a reason. The library's functions must be called through the table, as nothing
 * links against them; inline helpers such as av_q2d come from the headers and need no loading.
 */
#include "engine/media/VideoMediaInfo.h"

#include "engine/media/FileUrl.h"

#include <cmath>
#include <memory>
#include <string>

#include <dlfcn.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/macros.h>
}

namespace engine {
namespace {

// The libavformat functions the headers are read with. The library (and the hundred-odd
// codec libraries it brings) is loaded when the first header is read, so that a run which
// opens no video never loads it at start; nothing links against it.
#define ENGINE_LIBAV_FUNCTIONS(X)                                                                                      \
    X(av_strerror)                                                                                                     \
    X(av_log_set_level)                                                                                                \
    X(av_dict_set)                                                                                                     \
    X(av_dict_free)                                                                                                    \
    X(avformat_open_input)                                                                                             \
    X(avformat_find_stream_info)                                                                                       \
    X(av_find_best_stream)                                                                                             \
    X(avformat_close_input)

// Each listed function becomes a pointer member of the same name, its type taken from the
// library's own declaration, so a call is checked as a direct one would be.
struct Libav {
#define ENGINE_LIBAV_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_LIBAV_FUNCTIONS(ENGINE_LIBAV_POINTER)
#undef ENGINE_LIBAV_POINTER
    std::string failure;
};

// The functions, loaded once; `failure` says why when the library or one of them is missing.
const Libav& LoadLibav() {
    // The initialiser runs once even with several threads, and a failure is kept as well: later
    // reads report it without trying again. The handles are never closed, so the pointers stay
    // valid until the program ends.
    static const Libav libav = [] {
        Libav loaded;
        // The major versions the headers were built against name the libraries to load.
        void* util = dlopen("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        void* format = dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
        if (!util || !format) {
            loaded.failure = std::string("libavformat could not be loaded: ") + dlerror();
            return loaded;
        }
// After the first missing function the rest are skipped, so `failure` names that one. The av_
// functions live in libavutil but are found through the libavformat handle, because dlsym also
// searches a library's dependencies.
#define ENGINE_LIBAV_LOAD(name)                                                                                        \
    if (loaded.failure.empty()) {                                                                                      \
        loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(format, #name));                                       \
        if (!loaded.name) loaded.failure = "libavformat lacks " #name;                                                 \
    }
        ENGINE_LIBAV_FUNCTIONS(ENGINE_LIBAV_LOAD)
#undef ENGINE_LIBAV_LOAD
        // The library's own console chatter about broken files would only duplicate the errors.
        if (loaded.failure.empty()) loaded.av_log_set_level(AV_LOG_QUIET);
        return loaded;
    }();
    return libav;
}

// Lets a caller report and return in one statement; `error` may be null when the reason is not
// wanted.
std::optional<VideoMediaInfo> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::string AvError(const Libav& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}

double Seconds(int64_t value, AVRational base) { return static_cast<double>(value) * av_q2d(base); }

// avformat_close_input takes the address of the pointer and nulls it, so it gets this call's own
// copy. `av` points at the static table, which outlives every context.
struct FormatCloser {
    const Libav* av;
    void operator()(AVFormatContext* context) const { av->avformat_close_input(&context); }
};

} // namespace

std::optional<VideoMediaInfo> VideoMediaInfo::Read(std::string_view pathOrFileUrl, std::string* error) {
    const Libav& av = LoadLibav();
    if (!av.failure.empty()) return Fail(error, av.failure);

    std::optional<std::string> path = LocalPathFromUrl(pathOrFileUrl);
    if (!path) return Fail(error, "not a local file: " + std::string(pathOrFileUrl));

    AVDictionary* options = nullptr;
    // Keeps libavformat to local files even when the opened file, a playlist for instance, refers
    // to a network address.
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    int status = av.avformat_open_input(&opened, path->c_str(), nullptr, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it has to be
    // freed whether or not opening worked.
    av.av_dict_free(&options);
    if (status < 0) return Fail(error, "cannot open " + *path + ": " + AvError(av, status));
    // Ownership starts only after success, since a failed open has already freed its context.
    std::unique_ptr<AVFormatContext, FormatCloser> context(opened, FormatCloser{&av});

    // Some formats carry little in their header, so this decodes a little of the file to fill in
    // rates and sizes before they are read below.
    if ((status = av.avformat_find_stream_info(context.get(), nullptr)) < 0)
        return Fail(error, "cannot read the streams of " + *path + ": " + AvError(av, status));
    int videoIndex = av.av_find_best_stream(context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) return Fail(error, *path + " has no video stream");
    const AVStream* video = context->streams[videoIndex];

    VideoMediaInfo info;
    info.width = video->codecpar->width;
    info.height = video->codecpar->height;
    // The average rate is 0/0 or 0/1 when unknown; the stream's base rate then stands in, and if
    // that is unusable too the rate is 0.
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    // Stream durations count in the stream's own time base: 900000 ticks of 1/90000 s are 10 s.
    // The container's count in AV_TIME_BASE units, microseconds. With neither known the duration
    // stays 0.
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
        info.duration = Seconds(video->duration, video->time_base);
    else if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
        info.duration = Seconds(context->duration, AV_TIME_BASE_Q);
    // Many containers store no frame count; 10 s at 29.97 frames per second then gives 299.7,
    // rounded to 300.
    info.frameCount = video->nb_frames > 0 ? video->nb_frames : std::llround(info.duration * info.frameRate);
    info.hasAudio = av.av_find_best_stream(context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    return info;
}

} // namespace engine
