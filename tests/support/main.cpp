/*
 * Runs the tests with a listener that gives each one a fresh log and turns the errors left in it
 * at the end into failures.
 */
#include "support/engine/TestLog.h"

#include <gmock/gmock.h>

namespace
{

/// Fails each test that logged an error without saying that it expected one.
class ErrorWatch : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { log_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        constexpr std::size_t MostShown = 5;
        const std::vector<std::string> errors = log_->TakeErrors();
        // Six errors give five failures, so a flood of them stays readable.
        for (std::size_t i = 0; i < std::min(errors.size(), MostShown); ++i)
            ADD_FAILURE() << "unexpected error in the log: " << errors[i];
        log_.reset();
    }

    std::optional<TestLog> log_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The list takes ownership, hence release(). End events go through listeners in reverse, so
    // this one adds its failures before the default printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ErrorWatch>().release());
    return RUN_ALL_TESTS();
}
