// GetString's body limit, over a client that plays a response through the handlers.
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lh::net {
namespace {

// Plays a fixed response through the handlers as a real client would: the announced length to
// OnWorkBegin, then each chunk with the running byte total to OnWork, ending with Dropped as soon
// as a handler returns false.
class PlayedResponse final : public HttpClient {
public:
    PlayedResponse(int64_t announced, std::vector<std::string> chunks)
        : announced_(announced), chunks_(std::move(chunks)) {}

    HttpResult Get(const HttpRequest&, const HttpHandlers& handlers) override {
        HttpResult result;
        result.Announced = announced_;
        if (handlers.OnWorkBegin && !handlers.OnWorkBegin(announced_)) {
            result.Error = HttpError::Dropped;
            return result;
        }
        for (const std::string& chunk : chunks_) {
            // Counted before the handler sees the chunk, so a refused chunk still counts: in
            // "arrives too long" two chunks are read, the second taking the total from 4 to 9.
            ++chunksRead;
            result.Received += int64_t(chunk.size());
            if (handlers.OnWork && !handlers.OnWork(chunk, result.Received)) {
                result.Error = HttpError::Dropped;
                return result;
            }
        }
        return result;
    }
    void Cancel() override {}

    int chunksRead = 0;

private:
    int64_t announced_;
    std::vector<std::string> chunks_;
};

TEST(GetString, CollectsTheBodyUpToItsLimitAndDropsTheRest) {
    const struct {
        const char* Name;
        int64_t Announced;
        std::vector<std::string> Chunks;
        HttpError Error;
        std::string Body;
        int ChunksRead;
    } cases[] = {
        {"within", 6, {"abc", "def"}, HttpError::None, "abcdef", 2},
        {"exactly the limit", 8, {"abcd", "efgh"}, HttpError::None, "abcdefgh", 2},
        {"no length", 0, {"abcd", "efgh"}, HttpError::None, "abcdefgh", 2},
        {"announced too long", 9, {"abcd", "efghi"}, HttpError::Dropped, "", 0},
        {"arrives too long", 0, {"abcd", "efghi", "jk"}, HttpError::Dropped, "abcdefgh", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayedResponse client(c.Announced, c.Chunks);
        // Starts non-empty: each expected body shows that GetString replaces it rather than
        // appending, and empties it when the announced 9 bytes are refused before any chunk.
        std::string body = "left over";
        // With a limit of 8, exactly 8 bytes pass, an announced 0 is checked only as bytes arrive,
        // and an overflow keeps the first 8 bytes.
        HttpResult result = GetString(client, {}, body, 8);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(body, c.Body);
        EXPECT_EQ(client.chunksRead, c.ChunksRead);
    }
}

}  // namespace
}  // namespace lh::net
