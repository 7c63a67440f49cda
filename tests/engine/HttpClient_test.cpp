// The HTTP client against a local server: what it takes of an answer's body.
#include <optional>

#include "engine/platform/HttpClient.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesFixture.h"

namespace {

class HttpClientTest : public mvtest::ServicesTest {
protected:
    // Sends a GET to the server and runs frames until its answer is back.
    std::optional<mv::HttpResponse> Get() {
        std::optional<mv::HttpResponse> answer;
        mv::HttpRequest request;
        request.url = server.url();
        mv::HttpClient::Send(request, [&answer](const mv::HttpResponse& r) { answer = r; });
        FramesUntil([&answer] { return answer.has_value(); });
        return answer;
    }
    mvtest::LocalHttpServer server;
};

TEST_F(HttpClientTest, ABodyPastTheCapFailsAndIsNotKept) {
    constexpr size_t cap = mv::HttpRequest::kDefaultMaxBody;
    const std::string tooLarge = "answer larger than " + std::to_string(cap) + " bytes";
    struct Case {
        const char* what;
        size_t bytes;  // 0: endless, with no length announced
        bool ok;
    } cases[] = {
        {"exactly the cap", cap, true},
        {"one byte past the cap, announced", cap + 1, false},
        {"endless", 0, false},
    };
    for (const Case& c : cases) {
        if (c.bytes) server.Respond(200, std::string(c.bytes, 'x'));
        else server.RespondEndless(std::string(64 * 1024, 'x'));
        auto r = Get();
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->ok(), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(r->body.size(), c.bytes) << c.what;
        } else {
            EXPECT_EQ(r->error, tooLarge) << c.what;
            EXPECT_TRUE(r->body.empty()) << c.what;
        }
    }
}

}  // namespace
