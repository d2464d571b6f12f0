#include <gtest/gtest.h>

#include "computer.h"
#include "grundy.h"
#include "rules.h"

using namespace misere;

TEST(Smoke, DefaultSetup) {
  GameState s{};
  s.HeapCount = 5;
  s.Heaps = {22, 6, 14, 5, 17};
  s.SubtractionSet[2] = s.SubtractionSet[5] = s.SubtractionSet[6] = true;
  BuildGrundyTable(s, RuleVariant::MisereSubtraction);
  EXPECT_EQ(PositionValue(s), 3);
  auto m = ChooseComputerMove(s, RuleVariant::MisereSubtraction);
  ASSERT_TRUE(m);
  EXPECT_EQ(*m, (Move{2, 9}));
  BuildGrundyTable(s, RuleVariant::MisereNim);
  EXPECT_EQ(PositionValue(s), 10);
  EXPECT_EQ(*ChooseComputerMove(s, RuleVariant::MisereNim), (Move{2, 4}));
}
