/*
 * Recognises gzip data by its first two bytes and unpacks it in pieces of up to 64 KiB. Whether
 * gunzip returns anything depends on the status its loop ends with: only Z_STREAM_END counts as
 * success.
 */
#include "platform/gzip.h"

#include <zlib.h>

#include <array>

bool isGzip(const QByteArray &data)
{
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1F
        && static_cast<unsigned char>(data[1]) == 0x8B;
}

std::optional<QByteArray> gunzip(const QByteArray &data, qsizetype limit)
{
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    // Input left after one member's end is taken as the next member, so trailing bytes that form
    // no gzip member make the whole result nothing.
    while (status != Z_STREAM_END || stream.avail_in > 0) {
        if (status == Z_STREAM_END && inflateReset(&stream) != Z_OK)
            break;
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        const auto produced = static_cast<qsizetype>(chunk.size() - stream.avail_out);
        // Checked before the piece is appended, so out never exceeds the limit; output of exactly
        // limit bytes is accepted.
        if (out.size() + produced > limit) {
            // The last piece may have ended the stream, so the status is overwritten to make the
            // check after the loop fail.
            status = Z_MEM_ERROR;
            break;
        }
        out.append(chunk.data(), produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0)
            break; // the stream ends before its trailer
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}
