#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_definition.h"
#include "app/program.h"
#include "platform/product_names.h"

namespace gv {
namespace {

// The names made from an id are the ones saves, stored pages and overrides have always used: for
// the game's id they must stay byte for byte what its players' machines already hold.
TEST(ProductNames, AreMadeFromTheIdAsEverySaveAndOverrideSoFarWasNamed) {
    struct Case {
        const char* id;
        ProductNames names;
    };
    const Case cases[] = {
        {"gloamvale", {"gloamvale", "gloamvale", "GLOAMVALE_", "gloamvale.save", "gloamvale-save 1"}},
        {"gloamvale-testbed",
         {"gloamvale-testbed", "gloamvale-testbed", "GLOAMVALE_TESTBED_", "gloamvale-testbed.save", "gloamvale-testbed-save 1"}},
        {"x9", {"x9", "x9", "X9_", "x9.save", "x9-save 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(productIdProblem(c.id), "");
        const ProductNames names = productNames(c.id);
        EXPECT_EQ(names.programName, c.names.programName);
        EXPECT_EQ(names.saveFolder, c.names.saveFolder);
        EXPECT_EQ(names.environmentPrefix, c.names.environmentPrefix);
        EXPECT_EQ(names.pageSaveKey, c.names.pageSaveKey);
        EXPECT_EQ(names.pageSaveFormat, c.names.pageSaveFormat);
    }
}

// An id must make a folder name, a variable name and a storage key alike: nothing that could
// climb out of the data folder, be no variable name, or read as another game's.
TEST(ProductNames, AnIdThatCannotNameAGameIsRefusedWithItself) {
    const std::string longest(64, 'a');
    for (const std::string& id :
         {std::string(""), std::string("Gloamvale"), std::string("../saves"), std::string(".."), std::string("a/b"), std::string("my game"),
          std::string("9lives"), std::string("-game"), std::string("game-"), std::string("two--hyphens"), std::string("a_b"),
          std::string("é"), longest + "a", std::string("game\n")}) {
        const std::string problem = productIdProblem(id);
        EXPECT_NE(problem.find("the game's id must be"), std::string::npos) << id;
        EXPECT_NE(problem.find("'" + id + "'"), std::string::npos) << problem;
    }
    EXPECT_EQ(productIdProblem(longest), "");
    EXPECT_EQ(productIdProblem("a-1-b"), "");
}

// The program reads the assets' folder from the variable its own id names, says what is wrong with
// its own name first, and never reads another game's variable (here the test bed's definition,
// whose id is not the game's).
TEST(ProductNames, TheProgramReadsItsOwnVariablesAndNoOtherGames) {
    const GameDefinition testbed = defineGame();
    ASSERT_EQ(testbed.productId, "gloamvale-testbed");
    struct Case {
        const char* variable;
        const char* says;
    };
    const Case cases[] = {
        {"GLOAMVALE_TESTBED_ASSETS", "gloamvale-testbed: no asset folder at /no/such/assets"},
        // Not its own: the source tree's assets are used, and the script is what is missing.
        {"GLOAMVALE_ASSETS", "gloamvale-testbed: no script file /no/such/script.gv"},
    };
    for (const Case& c : cases) {
        ::setenv(c.variable, "/no/such/assets", 1);
        const char* arguments[] = {"gloamvale-testbed", "--headless", "--script", "/no/such/script.gv"};
        ::testing::internal::CaptureStderr();
        const int status = runProgram(4, const_cast<char**>(arguments), testbed);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ::unsetenv(c.variable);
        EXPECT_EQ(status, 2) << c.variable;
        EXPECT_TRUE(said.starts_with(c.says)) << said;
    }
}

// Its help names the program and its saves' folder by its id.
TEST(ProductNames, TheProgramsHelpNamesItAndItsSavesByItsId) {
    const char* arguments[] = {"anything", "--help"};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runProgram(2, const_cast<char**>(arguments), defineGame()), 0);
    const std::string help = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(help.starts_with("usage: gloamvale-testbed [--store PATH]")) << help;
    EXPECT_NE(help.find("\n       gloamvale-testbed --headless --frames N"), std::string::npos) << help;
    EXPECT_NE(help.find("$XDG_DATA_HOME/gloamvale-testbed/save.db"), std::string::npos) << help;
}

}  // namespace
}  // namespace gv
