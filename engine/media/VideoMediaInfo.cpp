#include "engine/media/VideoMediaInfo.h"

#include "engine/media/FileUrl.h"

#include <cmath>
#include <memory>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

namespace engine {
namespace {

std::optional<VideoMediaInfo> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

double Seconds(int64_t value, AVRational base) { return static_cast<double>(value) * av_q2d(base); }

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

} // namespace

std::optional<VideoMediaInfo> VideoMediaInfo::Read(std::string_view pathOrFileUrl, std::string* error) {
    // The library's own console chatter about broken files would only duplicate `error`.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    std::optional<std::string> path = LocalPathFromUrl(pathOrFileUrl);
    if (!path) return Fail(error, "not a local file: " + std::string(pathOrFileUrl));

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    int status = avformat_open_input(&opened, path->c_str(), nullptr, &options);
    av_dict_free(&options);
    if (status < 0) return Fail(error, "cannot open " + *path + ": " + AvError(status));
    std::unique_ptr<AVFormatContext, FormatCloser> context(opened);

    if ((status = avformat_find_stream_info(context.get(), nullptr)) < 0)
        return Fail(error, "cannot read the streams of " + *path + ": " + AvError(status));
    int videoIndex = av_find_best_stream(context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) return Fail(error, *path + " has no video stream");
    const AVStream* video = context->streams[videoIndex];

    VideoMediaInfo info;
    info.width = video->codecpar->width;
    info.height = video->codecpar->height;
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
        info.duration = Seconds(video->duration, video->time_base);
    else if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
        info.duration = Seconds(context->duration, AV_TIME_BASE_Q);
    info.frameCount = video->nb_frames > 0 ? video->nb_frames : std::llround(info.duration * info.frameRate);
    info.hasAudio = av_find_best_stream(context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    return info;
}

} // namespace engine
