// promovideo -o DIR [--seconds S] [--size WxH] [--fps N]: writes DIR/promo.mp4 (the clip) and
// DIR/promo_end.png (its end picture). The clip shows the game's tower of floors lighting up while candies
// fall into a row, drawn here from shapes: nothing is downloaded.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// A picture of RGBA bytes, four to a pixel, stored row by row with no padding. The encoder step
// and SavePng both read px directly and count on that layout.
struct Canvas
{
    int w, h;
    std::vector<std::uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4) {}
    // Moves a pixel towards the given colour by the share a: a byte of 100 blended with 200 at a =
    // 0.25 becomes 125. Points outside the picture are dropped, so shapes may hang over the edges.
    // Colours must lie within 0 to 255, because the result is cast to a byte without a check.
    void Blend(int x, int y, int r, int g, int b, float a)
    {
        if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        a = std::min(a, 1.0f);
        p[0] = static_cast<std::uint8_t>(p[0] + (r - p[0]) * a);
        p[1] = static_cast<std::uint8_t>(p[1] + (g - p[1]) * a);
        p[2] = static_cast<std::uint8_t>(p[2] + (b - p[2]) * a);
        p[3] = 255;
    }
    // Edges are cut to whole pixels and the far edge is left out: x from 2.9 to 5.2 fills columns
    // 2, 3 and 4. Two rectangles that share an edge therefore never blend the same pixel twice.
    void Rect(float x0, float y0, float x1, float y1, int r, int g, int b, float a = 1)
    {
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h, static_cast<int>(y1)); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(w, static_cast<int>(x1)); ++x)
                Blend(x, y, r, g, b, a);
    }
    void Circle(float cx, float cy, float radius, int r, int g, int b, float a = 1)
    {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x)
            {
                // Distance is taken from the pixel's centre and fades over one pixel at the rim.
                // With radius 10, a centre 9.5 away is fully painted, one at 10 half, and one at
                // 10.5 not at all.
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                Blend(x, y, r, g, b, a * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
    }
};

// One colour for each candy of the row; the loop in DrawFrame that drops them needs a line here
// for each index it uses.
const int Candy[6][3] = {{235, 64, 80},  {250, 190, 40}, {70, 190, 90},
                         {60, 140, 235}, {170, 90, 220}, {250, 130, 40}};

// One frame of the clip at time t (seconds) of a clip `length` seconds long.
void DrawFrame(Canvas& c, float t, float length)
{
    const float u = t / length;
    // The sky covers the whole canvas with opaque rows, which wipes the previous frame; main
    // reuses one canvas for the whole clip.
    for (int y = 0; y < c.h; ++y)
    {
        const float k = static_cast<float>(y) / c.h;
        const int r = static_cast<int>(40 + 80 * k + 60 * u), g = static_cast<int>(60 + 90 * k),
                  b = static_cast<int>(150 + 60 * k);
        c.Rect(0, static_cast<float>(y), static_cast<float>(c.w), static_cast<float>(y + 1), std::min(r, 255),
               g, std::min(b, 255));
    }
    // The tower: floors that light up one after another.
    const float towerW = c.w * 0.56f, towerX = (c.w - towerW) / 2, floorH = c.h * 0.075f;
    const int floors = 8;
    const float base = c.h * 0.80f;
    c.Rect(0, base, static_cast<float>(c.w), static_cast<float>(c.h), 90, 160, 80);
    for (int f = 0; f < floors; ++f)
    {
        // The 6 pixels taken off the top leave a strip of sky between two floors.
        const float y1 = base - f * floorH, y0 = y1 - floorH + 6;
        c.Rect(towerX, y0, towerX + towerW, y1, 120, 100, 150);
        // Floor f lights once u passes f / 10.4, so the top one (f = 7) comes on about 67% of the
        // way through and the whole tower stays lit for the rest.
        const bool lit = u * floors * 1.3f > f;
        for (int wdx = 0; wdx < 5; ++wdx)
        {
            const float wx = towerX + 16 + wdx * (towerW - 32) / 5;
            c.Rect(wx, y0 + 10, wx + (towerW - 32) / 5 - 12, y1 - 10, lit ? 255 : 60, lit ? 220 : 60,
                   lit ? 120 : 90);
        }
    }
    c.Rect(towerX - 10, base - floors * floorH - 14, towerX + towerW + 10, base - floors * floorH + 6, 200,
           70, 70);
    // Candies fall from the top and settle in a row under the roof.
    const float row = c.h * 0.14f, radius = c.w * 0.055f;
    for (int i = 0; i < 6; ++i)
    {
        // These times are in seconds and don't stretch with the clip: the last candy starts at 3.1
        // s and lands at 3.9 s.
        const float start = 0.6f + i * 0.5f;
        const float k = std::clamp((t - start) / 0.8f, 0.0f, 1.0f);
        // Squaring k makes the fall speed up: halfway through its time a candy has covered a
        // quarter of the way. After landing it sways by at most 4% of the drop, and the sway dies
        // out.
        const float bounce = k < 1 ? k * k : 1 + 0.04f * std::sin((t - start) * 6) * std::exp(-(t - start));
        // A candy starts at -radius, just hidden above the picture, and rests at row. Subtracting
        // 2.5 from the index centres the six around the middle.
        const float cx = c.w * (0.5f + (i - 2.5f) * 0.14f), cy = -radius + (row + radius) * bounce;
        c.Circle(cx, cy, radius, Candy[i][0], Candy[i][1], Candy[i][2]);
        c.Circle(cx - radius * 0.35f, cy - radius * 0.35f, radius * 0.28f, 255, 255, 255, 0.7f);
    }
    // A coin that circles the tower.
    const float a = t * 2.2f;
    c.Circle(c.w / 2 + std::cos(a) * c.w * 0.36f, c.h * 0.5f + std::sin(a) * c.h * 0.12f, c.w * 0.035f, 255,
             210, 40);
}

void DrawEnd(Canvas& c)
{
    // Equal time and length give u = 1, which lights all floors, and a time this large leaves no
    // sway in the candies.
    DrawFrame(c, 1e3f, 1e3f);
    c.Rect(0, 0, static_cast<float>(c.w), static_cast<float>(c.h), 20, 20, 40, 0.45f);
    // A big play mark over the lit tower.
    const float cx = c.w / 2.0f, cy = c.h * 0.45f, r = c.w * 0.18f;
    c.Circle(cx, cy, r, 250, 250, 250, 0.92f);
    for (int y = static_cast<int>(cy - r * 0.5f); y < cy + r * 0.5f; ++y)
    {
        // Each row of the triangle starts at the same left edge and is longest at the middle
        // height, which puts the tip on the right.
        const float half = (r * 0.5f - std::fabs(y - cy)) * 1.1f;
        c.Rect(cx - r * 0.25f, static_cast<float>(y), cx - r * 0.25f + half * 1.6f, static_cast<float>(y + 1),
               235, 64, 80);
    }
}

bool SavePng(const Canvas& c, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handlers given, libpng reports a failure in the calls below by jumping back
    // here, which is why they have no checks of their own.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < c.h; ++y)
        png_write_row(png, const_cast<png_bytep>(&c.px[static_cast<std::size_t>(y) * c.w * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at closing, so a full disk can first show here.
    return std::fclose(f) == 0;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "promovideo: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    float seconds = 12;
    int w = 540, h = 960, fps = 30;
    // An option without its value matches no branch and ends in the usage message. The size is
    // read inside its condition, hence the empty body; "540" alone yields one number and is
    // refused.
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::strtof(argv[++i], nullptr);
        else if (a == "--fps" && i + 1 < argc)
            fps = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2)
        {
        }
        else
            return Fail("usage: promovideo -o DIR [--seconds S] [--size WxH] [--fps N]");
    }
    // YUV 4:2:0 stores colour at half the width and height, so both must be even. Text that is no
    // number was read as 0 and is caught here too.
    if (out.empty() || seconds <= 0 || fps <= 0 || w < 16 || h < 16 || (w % 2) || (h % 2))
        return Fail("usage: promovideo -o DIR [--seconds S] [--size WxH] [--fps N] (even sizes)");
    std::filesystem::create_directories(out);
    // The clip is written under a temporary name and renamed once closed, so an interrupted run
    // leaves no half-written promo.mp4.
    const std::string video = out + "/promo.mp4", part = video + ".part.mp4";

    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", part.c_str()) < 0 || !format)
        return Fail("no MP4 writer");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("no MPEG-4 encoder in this FFmpeg");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = w;
    enc->height = h;
    // One tick per frame, which lets the frame number serve directly as the timestamp.
    enc->time_base = {1, fps};
    enc->framerate = {fps, 1};
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->bit_rate = 1200000;
    enc->gop_size = fps;
    // MP4 keeps the codec's setup data in the file header, and the encoder has to know this before
    // it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc, codec, nullptr) < 0) return Fail("the encoder could not be opened");
    avcodec_parameters_from_context(stream->codecpar, enc);
    stream->time_base = enc->time_base;
    if (avio_open(&format->pb, part.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot write " + part);
    if (avformat_write_header(format, nullptr) < 0) return Fail("cannot write the MP4 header");

    SwsContext* sws = sws_getContext(w, h, AV_PIX_FMT_RGBA, w, h, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                                     nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    frame->format = enc->pix_fmt;
    frame->width = w;
    frame->height = h;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    // Hands one frame to the encoder and writes whatever packets are ready, which may be none or
    // several. A null frame tells the encoder to give up those it still holds.
    auto drain = [&](AVFrame* f)
    {
        avcodec_send_frame(enc, f);
        while (avcodec_receive_packet(enc, packet) == 0)
        {
            // Writing the header may have changed the stream's time base. With 1/15360 there,
            // frame 1 at 30 fps becomes tick 512.
            av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    Canvas canvas(w, h);
    const int count = static_cast<int>(seconds * fps);
    for (int i = 0; i < count; ++i)
    {
        DrawFrame(canvas, static_cast<float>(i) / fps, seconds);
        // The encoder may still hold a reference to the last frame's buffer; this gives the frame
        // a buffer of its own before it is overwritten.
        av_frame_make_writable(frame);
        const std::uint8_t* src[1] = {canvas.px.data()};
        const int stride[1] = {w * 4};
        sws_scale(sws, src, stride, 0, h, frame->data, frame->linesize);
        frame->pts = i;
        drain(frame);
    }
    // Held-back packets must be written before the trailer, which completes the file's index.
    drain(nullptr);
    av_write_trailer(format);
    avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(sws);
    avcodec_free_context(&enc);
    avformat_free_context(format);
    std::filesystem::rename(part, video);

    Canvas end(w, h);
    DrawEnd(end);
    if (!SavePng(end, out + "/promo_end.png")) return Fail("cannot write the end picture");
    std::printf("promovideo: %d frames of %dx%d at %d fps in %s\n", count, w, h, fps, video.c_str());
    return 0;
}
