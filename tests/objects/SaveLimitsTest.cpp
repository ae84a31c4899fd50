// A design whose objects hold values beyond what a design file can hold (a
// pen kilometres wide, an object far off the label) is saved with those
// values brought to the nearest storable edge, and opens again.
#include <gtest/gtest.h>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignLimits.h"
#include "objects/Line.h"
#include "objects/WordArt.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

TEST(SaveLimits, ObjectsBeyondTheStoredLimitsSaveAndOpenAgain) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  auto* line = dynamic_cast<TDZLine*>(d.CreateObject(otLine));
  ASSERT_NE(line, nullptr);
  line->SetObjectBounds(-250000, 10, 300000, 5);
  line->SetPenWidthMM(1500);
  line->SetStartArrowSize(2000);
  auto* art = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
  ASSERT_NE(art, nullptr);
  art->SetShadowDistance(-5000);
  art->SetPenWidthMM(1000);  // the edge itself is kept

  const QByteArray bytes = DesignFile::ToBytes(d, DesignDataLink{});
  TdzDesigner back;
  const LoadResult result = DesignFile::LoadFromBytes(back, bytes, [](const QString&) { return true; });
  ASSERT_EQ(result.status, LoadStatus::Loaded) << result.message.toStdString();
  ASSERT_EQ(back.Objects().size(), 2u);
  const auto* readLine = dynamic_cast<const TDZLine*>(back.Objects()[0].get());
  const auto* readArt = dynamic_cast<const TDZWordArt*>(back.Objects()[1].get());
  ASSERT_NE(readLine, nullptr);
  ASSERT_NE(readArt, nullptr);
  EXPECT_EQ(readLine->PenWidthMM(), kPenWidthLimit.Max);
  EXPECT_EQ(readLine->StartArrowSize(), kArrowSizeLimit.Max);
  EXPECT_EQ(readLine->LeftMM(), kObjectLeftLimit.Min);
  EXPECT_EQ(readLine->WidthMM(), kObjectWidthLimit.Max);
  EXPECT_EQ(readArt->ShadowDistance(), kShadowDistanceLimit.Min);
  EXPECT_EQ(readArt->PenWidthMM(), 1000);
}
