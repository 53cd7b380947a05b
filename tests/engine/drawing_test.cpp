#include "engine/animation/particles.h"
#include "engine/backend/renderer.h"
#include "engine/base/files.h"
#include "engine/draw/damage.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/digit_strip.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

constexpr Colour kRed{255, 0, 0}, kGreen{0, 255, 0};

class DrawingTest : public StageTest {
 protected:
  struct Probe {
    Point at;
    Colour expected;
  };

  void expectPixels(std::initializer_list<Probe> probes) {
    const Image image = stage().capture(nullptr, Size{100, 100}).value();
    for (const auto& [at, expected] : probes) {
      const Colour actual = image.at(static_cast<int>(at.x), 99 - static_cast<int>(at.y));
      const int off =
          std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b);
      EXPECT_LE(off, 4) << fmt::format("({}, {}) is {} {} {}", at.x, at.y, actual.r, actual.g, actual.b);
    }
  }

  // 20x20 units, with one colour on the left and another on the right.
  static Frame halves(Colour left, Colour right) {
    Image image{20, 20};
    for (int i = 0; i < 400; ++i) image.pixels.push_back(i % 20 < 10 ? left : right);
    return Frame::whole(Texture::fromImage(image));
  }

  const NodePtr scene = runEmptyScene();
};

// The tint that a node tells is the one that it is drawn with.
TEST_F(DrawingTest, ColourAndOpacityCascadeOnlyWhenAsked) {
  const NodePtr parent = scene->add(Node::create());
  const NodePtr layer = parent->add(ColourLayer::create(kWhite));
  parent->setColour(kRed);
  parent->setOpacity(128);
  expectPixels({{{5, 5}, kWhite}});
  EXPECT_EQ(layer->drawnTint(), kWhite);
  parent->setCascading(true);
  expectPixels({{{5, 5}, {128, 0, 0}}});
  EXPECT_EQ(layer->drawnTint(), kRed.withAlpha(128));
  scene->setCascadeColour(true);
  scene->setColour({0, 0, 128});
  expectPixels({{{5, 5}, kBlack}});
  EXPECT_EQ(layer->drawnTint(), kBlack.withAlpha(128));
}

TEST_F(DrawingTest, GreyReachesEverythingBelowANode) {
  scene->add(Sprite::create(halves(kWhite, kGreen)), {.at = {10, 10}});
  scene->setGrey(true);
  expectPixels({{{5, 5}, {237, 237, 237}}, {{15, 5}, {77, 77, 77}}});
}

TEST_F(DrawingTest, ClipsNestAndLeaveWhatFollowsAlone) {
  const auto disc = Shapes::create();
  disc->fillCircle({50, 50}, 45, kWhite);
  const auto hole = Sprite::create(halves(kWhite, kTransparent));
  hole->setPosition({50, 50});
  const auto outsideHole = Clip::create(hole, 0.5f);
  outsideHole->setInverted(true);
  scene->add(Clip::create(Rect{0, 0, 100, 80}))
      ->add(Clip::create(disc))
      ->add(outsideHole)
      ->add(ColourLayer::create(kRed));
  scene->add(Clip::create(ColourLayer::create(kWhite, Size{100, 4})))->add(ColourLayer::create(kGreen));
  expectPixels({{{20, 50}, kRed},
                {{55, 50}, kRed},
                {{45, 50}, kBlack},
                {{8, 8}, kBlack},
                {{50, 90}, kBlack},
                {{50, 2}, kGreen}});
}

TEST_F(DrawingTest, ANineSliceKeepsItsCapsAndARadialProgressGoesClockwise) {
  scene->add(std::make_shared<NineSlice>(halves(kRed, kGreen), Size{100, 20}, Rect{12, 8, 4, 4}), {.at = {50, 10}});
  const auto dial = std::make_shared<Progress>(halves(kRed, kGreen), Progress::Kind::kClockwise);
  scene->add(dial, {.at = {50, 60}})->setPercent(75);
  expectPixels({{{8, 10}, kRed}, {{13, 10}, kGreen}, {{55, 65}, kGreen}, {{45, 55}, kRed}, {{45, 65}, kBlack}});
}

TEST_F(DrawingTest, AFrameLooksLikeTheLastUntilSomethingThatShowsChanges) {
  const auto text = scene->add(label("胡", 30), {.at = {50, 50}});
  scene->add(ColourLayer::create(kRed), {.visible = false})->run(forever(rotateBy(1, 90)));
  Canvas before, after;
  stage().draw(before, 1);
  player.wait(0.5f);
  stage().draw(after, 1);
  EXPECT_TRUE(after.looksLike(before));
  text->setText("碰");
  stage().draw(after, 1);
  EXPECT_FALSE(after.looksLike(before));
}

// A picture whose every pixel differs from those beside it.
Image patterned(int width, int height) {
  Image image{width, height};
  const auto channel = [](int value) { return static_cast<std::uint8_t>(value % 256); };
  for (int i = 0; i < width * height; ++i) {
    const int x = i % width, y = i / width;
    image.pixels.push_back({channel(x), channel(y * 3), channel((x ^ y) * 8), 255});
  }
  return image;
}

TEST_F(DrawingTest, AStillFrameIsNotLaidOutButAnyChangeThatShowsIsAtOnce) {
  const auto text = scene->add(label("胡", 30), {.at = {50, 50}});
  const NodePtr square = scene->add(ColourLayer::create(kRed, Size{10, 10}), {.visible = false});
  square->run(moveBy(0.5f, {100, 0}));
  EXPECT_EQ(framesLaidOut(60), 30) << "each frame while the hidden square moves";
  text->setText("胡");
  square->setPosition(square->position());
  EXPECT_EQ(framesLaidOut(10), 0) << "what is set to what it was is no change";
  const std::vector<std::function<void()>> changes{
      [&] { text->setText("碰"); },         [&] { square->setVisible(true); },     [&] { square->setOpacity(10); },
      [&] { text->setScale(2); },           [&] { scene->add(Node::create()); },   [&] { square->removeFromParent(); },
      [&] { text->setTextColour(kGreen); }, [&] { stage().setSize({720, 1280}); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    EXPECT_EQ(framesLaidOut(5), 1) << "change " << i;
  }
}

TEST_F(DrawingTest, WhileOnlyDecorationMovesFifteenFramesASecondAreLaidOut) {
  const NodePtr wheel = scene->add(ColourLayer::create(kRed, Size{10, 10}));
  wheel->run(forever(rotateBy(1, 360)));
  EXPECT_EQ(framesLaidOut(61), 16) << "the first frame, and then every fourth";
  scene->add(label("胡", 30));
  EXPECT_EQ(framesLaidOut(1), 1) << "the game's change is not held back";
  EXPECT_EQ(framesLaidOut(3), 0);
}

TEST_F(DrawingTest, AMoveMarkedAsDecorationIsLaidOutAtTheIdleRate) {
  const NodePtr square = scene->add(ColourLayer::create(kRed, Size{10, 10}));
  framesLaidOut(1);
  square->run(asDecoration(moveBy(1, {60, 0})));
  EXPECT_EQ(framesLaidOut(60), 15) << "every fourth frame";
  EXPECT_FLOAT_EQ(square->x(), 60);
  square->run(moveBy(1, {60, 0}));
  EXPECT_EQ(framesLaidOut(60), 60);
}

TEST_F(DrawingTest, ParticlesUnderAHiddenNodeLayOutNoFrameUntilTheyShow) {
  const std::string design = dataFolder + "stars.plist";
  files::write(design, R"({"picture": "action/shared/sparkle.png", "count": 3, "rate": 5, "duration": -1})");
  const NodePtr holder = scene->add(Node::create(), {.visible = false});
  holder->add(Particles::create(design));
  framesLaidOut(1);
  EXPECT_EQ(framesLaidOut(60), 0);
  holder->setVisible(true);
  EXPECT_EQ(framesLaidOut(60), 15) << "shown at once, and then every fourth frame";
}

// Boxes in the order of their corners, for comparing.
std::vector<Rect> sorted(std::vector<Rect> boxes) {
  std::ranges::sort(boxes, {}, [](const Rect& box) { return std::pair(box.left(), box.bottom()); });
  return boxes;
}

TEST_F(DrawingTest, TheDamageIsABoxForEachPlaceWhereSomethingCameWentOrMoved) {
  const auto square = [&](Point at) { return scene->add(ColourLayer::create(kRed, Size{10, 10}), {.at = at}); };
  const NodePtr first = square({0, 0}), second = square({100, 0}), third = square({500, 500}), fourth = square({0, 50});
  const auto damageOf = [](const std::function<void()>& change) {
    Canvas before, after;
    stage().draw(before, 1);
    change();
    stage().draw(after, 1);
    return sorted(damageBetween(before, after));
  };
  using Boxes = std::vector<Rect>;
  EXPECT_EQ(damageOf([] {}), Boxes());
  EXPECT_EQ(damageOf([&] { second->setX(120), fourth->setGrey(true); }), Boxes({{0, 50, 10, 10}, {100, 0, 30, 10}}));
  EXPECT_EQ(damageOf([&] { second->removeFromParent(); }), Boxes({{120, 0, 10, 10}}));
  EXPECT_EQ(damageOf([&] { square({30, 30})->setZ(-1); }), Boxes({{30, 30, 10, 10}}));
  EXPECT_EQ(damageOf([&] {
              square({200, 200})->setZ(-1), third->setX(505);
            }),
            Boxes({{200, 200, 10, 10}, {500, 500, 15, 10}}))
      << "what is drawn between something that came and something that moved has not changed";
  EXPECT_EQ(damageOf([&] { first->setX(20), third->setY(480); }), Boxes({{0, 0, 30, 10}, {505, 480, 10, 30}}))
      << "what lies close is one box";
  const NodePtr bar = scene->add(ColourLayer::create(kRed, Size{200, 20}), {.at = {700, 100}});
  const NodePtr post = scene->add(ColourLayer::create(kRed, Size{20, 200}), {.at = {880, 110}});
  EXPECT_EQ(damageOf([&] { bar->setOpacity(100), post->setOpacity(100); }),
            Boxes({{700, 100, 200, 20}, {880, 110, 20, 200}}))
      << "two that only overlap at a corner are cheaper drawn apart";
  EXPECT_EQ(damageOf([&] { stage().setSize({720, 1280}); }), Boxes({{0, 0, 720, 1280}}));
}

TEST_F(DrawingTest, ManyChangesMakeAFewBoxesThatCoverThemAll) {
  std::vector<NodePtr> squares;
  for (int i = 0; i < 40; ++i) {
    squares.push_back(scene->add(ColourLayer::create(kRed, Size{4, 4}), {.at = {(i * 157) % 1200, (i * 89) % 700}}));
  }
  Canvas before, after;
  stage().draw(before, 1);
  for (const NodePtr& each : squares) each->setColour(kGreen);
  stage().draw(after, 1);
  const std::vector<Rect> boxes = damageBetween(before, after);
  EXPECT_LE(boxes.size(), kMostDamageBoxes);
  for (const NodePtr& each : squares) {
    const Rect box = each->worldBox();
    EXPECT_TRUE(std::ranges::any_of(boxes, [&](const Rect& drawn) { return drawn.intersection(box) == box; }))
        << "nothing covers " << box.left() << ", " << box.bottom();
  }
}

// A window that keeps its last frame draws only the damage over it, and must come out as if it drew everything.
TEST_F(DrawingTest, AFrameDrawnOverTheLastWhereItDiffersIsTheFrameDrawnWhole) {
  const auto text = scene->add(label("胡牌了", 30), {.at = {300, 200}});
  const NodePtr spinner = scene->add(Sprite::create(halves(kRed, kGreen)), {.at = {900, 600}, .scale = 3});
  const auto disc = Shapes::create();
  disc->fillCircle({40, 40}, 40, kWhite);
  const NodePtr masked = scene->add(Clip::create(disc), {.at = {600, 100}})->add(ColourLayer::create(kGreen));
  const NodePtr clipped = scene->add(Clip::create(Rect{0, 400, 200, 100}))
                              ->add(ColourLayer::create(kWhite, Size{50, 50}), {.at = {180, 420}});
  // Under an opaque board and one with a hole, what is beneath shows only through the hole.
  scene->add(ColourLayer::create(kGreen, Size{60, 60}), {.at = {370, 370}});
  scene->add(Sprite::create(halves(kRed, kWhite)), {.at = {400, 400}, .scale = 12});
  scene->add(ColourLayer::create(kGreen, Size{60, 60}), {.at = {770, 370}});
  scene->add(Sprite::create(halves(kWhite, kTransparent)), {.at = {800, 400}, .scale = 12});
  const NodePtr marker = scene->add(ColourLayer::create(kWhite, Size{8, 8}), {.at = {380, 380}});
  const NodePtr other = scene->add(ColourLayer::create(kRed, Size{8, 8}), {.at = {830, 380}});
  std::vector<NodePtr> row;
  for (int i = 0; i < 12; ++i) {
    row.push_back(scene->add(ColourLayer::create(kWhite, Size{40, 40}), {.at = {100.f * i, 650 - 20.f * (i % 3)}}));
  }
  const std::vector<std::function<void()>> changes{
      [&] { text->setText("碰"); },
      [&] { spinner->setRotation(33), masked->setOpacity(90); },
      [&] { row[3]->setY(600), row[9]->setColour(kGreen), spinner->setY(630); },
      [&] { marker->setX(420), other->setX(790); },
      [&] { marker->setOpacity(100), other->setX(840); },
      [&] { clipped->setX(150), masked->setX(10); },
      [&] {
        text->setPosition({1100, 40}), spinner->setScale(1.3f);
      },
  };
  Renderer* renderer = Renderer::any();
  ASSERT_TRUE(renderer);
  for (const float pixelsPerUnit : {1.f, 0.5625f}) {
    for (std::size_t i = 0; i < changes.size(); ++i) {
      Canvas before, after;
      stage().draw(before, pixelsPerUnit);
      changes[i]();
      stage().draw(after, pixelsPerUnit);
      const std::optional<Image> whole = renderer->drawToImage(after), over = renderer->drawToImage(after, &before);
      ASSERT_TRUE(whole && over);
      EXPECT_TRUE(whole->pixels == over->pixels) << "change " << i << " at " << pixelsPerUnit << " pixels a unit";
    }
  }
}

// A line that scrolls through a window over a still picture, a bar and a mark: what lies under it is copied back once
// it has stood still for a few frames, also where the line leaves only part of the window to redraw and after a frame
// that draws only elsewhere, and drawn again when the mark changes. Every frame comes out as it does drawn whole.
TEST_F(DrawingTest, WhatStaysUnderAScrollingLineIsCopiedBackAndTheFramesLookTheSame) {
  scene->add(Sprite::create(Frame::whole(Texture::fromImage(patterned(400, 300)))), {.at = {300, 300}});
  scene->add(ColourLayer::create({0, 0, 80, 120}, Size{300, 60}), {.at = {140, 270}});
  const NodePtr mark = scene->add(ColourLayer::create({200, 0, 0, 160}, Size{30, 10}), {.at = {250, 295}});
  const NodePtr line =
      scene->add(Clip::create(Rect{160, 290, 260, 20}))->add(label("胡牌了碰吃", 30), {.at = {290, 296}});
  line->setOpacity(140);
  const NodePtr elsewhere = scene->add(ColourLayer::create(kGreen, Size{20, 20}), {.at = {900, 600}});
  Renderer* renderer = Renderer::any();
  ASSERT_TRUE(renderer);
  for (const float pixelsPerUnit : {1.f, 0.5625f}) {
    line->setY(296);
    mark->setColour({200, 0, 0});
    Canvas before, after;
    stage().draw(before, pixelsPerUnit);
    int copiedBack = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // Once the line pauses while something elsewhere moves.
      constexpr int kMarkChanges = 12, kLinePauses = 26;
      if (frame == kLinePauses) {
        elsewhere->setX(elsewhere->x() + 5);
      } else {
        line->setY(line->y() + 0.9f);
      }
      if (frame == kMarkChanges) mark->setColour({0, 200, 0});
      stage().draw(after, pixelsPerUnit);
      const std::optional<Image> over = renderer->drawToImage(after, &before);
      const int fromKept = renderer->boxesFromKeptBackdrops();
      const std::optional<Image> whole = renderer->drawToImage(after);
      ASSERT_TRUE(whole && over);
      EXPECT_TRUE(whole->pixels == over->pixels) << "frame " << frame << " at " << pixelsPerUnit << " pixels a unit";
      if (frame == kMarkChanges) {
        EXPECT_EQ(fromKept, 0) << "a changed mark is drawn again";
      }
      if (frame == kLinePauses + 1) {
        EXPECT_EQ(fromKept, 1) << "what the line moves over is still kept after a frame drawn elsewhere";
      }
      copiedBack += fromKept;
      std::swap(before, after);
    }
    EXPECT_GE(copiedBack, 12) << "at " << pixelsPerUnit << " pixels a unit";
  }
}

// Something that moves under an opaque picture changes nothing that shows: its box is left as the window has it. Where
// it comes out from under the picture, it is drawn, and the place that it left stays as it was.
TEST_F(DrawingTest, WhatMovesUnderAnOpaquePictureLeavesItsBoxAsItWas) {
  const NodePtr star = scene->add(ColourLayer::create(kRed, Size{20, 20}), {.at = {220, 220}});
  scene->add(Sprite::create(Frame::whole(Texture::fromImage(patterned(200, 200)))), {.at = {300, 300}});
  Renderer* renderer = Renderer::any();
  ASSERT_TRUE(renderer);
  for (const auto& [step, leftAsItWas] :
       {std::pair{Point{10, 0}, 1}, std::pair{Point{0, 200}, 1}, std::pair{Point{10, 0}, 0}}) {
    Canvas before, after;
    stage().draw(before, 1);
    star->setPosition(star->position() + step);
    stage().draw(after, 1);
    const std::optional<Image> over = renderer->drawToImage(after, &before);
    EXPECT_EQ(renderer->boxesLeftAsTheyWere(), leftAsItWas);
    const std::optional<Image> whole = renderer->drawToImage(after);
    ASSERT_TRUE(whole && over);
    EXPECT_TRUE(whole->pixels == over->pixels) << "moved by " << step.x << ", " << step.y;
  }
}

// What is cleared for a redraw is drawn again: a batch that covers the canvas may draw on every cleared pixel, at any
// scale of the window. A row left over turned black in a window at one and a half times the design size.
TEST(Scissor, ABatchOverTheCanvasReachesEveryPixelThatIsCleared) {
  const Rect canvas{0, 0, 1280, 720};
  int checked = 0;
  for (const float scale : {1.f, 1.5f, 0.5625f, 2.f / 3, 1.3333f}) {
    for (float y = 0; y < 720; y += 1.f / 3) {
      for (const float height : {10.f, 200.f / 3, 100.25f}) {
        const Rect redrawn{47.3333f, y, 1187.6667f, height};
        const PixelBox cleared = pixelsOf(redrawn, {0, 0}, scale);
        const PixelBox drawn = scissorPixels(canvas, redrawn, {0, 0}, scale);
        if (y + height > 720) {
          EXPECT_LE(drawn.top, cleared.top);
          continue;
        }
        ++checked;
        ASSERT_EQ(drawn, cleared) << "scale " << scale << ", from " << y << " up " << height;
      }
    }
  }
  EXPECT_GT(checked, 5000);
}

TEST_F(DrawingTest, PicturesAreDecodedByContentAndBadOnesLoggedOnce) {
  scene->add(ColourLayer::create(kGreen));
  ASSERT_TRUE(stage().capture(nullptr, Size{30, 20})->saveJpeg(dataFolder + "photo.png"));
  files::write(dataFolder + "cut.png", files::read(dataFolder + "photo.png")->substr(0, 200));
  files::addSearchPath(dataFolder);

  EXPECT_EQ(sprite("photo.png")->size(), Size(30, 20));
  for (const char* name : {"cut.png", "absent.png", "absent.png"}) EXPECT_EQ(scene->add(sprite(name)), nullptr);
  EXPECT_EQ(std::ranges::count(log(), '\n'), 2) << log();

  int finished = 0;
  for (const char* name : {"photo.png", "absent.png"}) textures::loadAsync(name, [&](auto) { ++finished; });
  EXPECT_EQ(finished, 0);
  player.frame();
  EXPECT_EQ(finished, 2);
}

// Our own picture tells its size in its first bytes, except where a long segment puts its pixels' size past them: then
// the whole file tells. Either way it is read whole to be drawn.
TEST_F(DrawingTest, APictureOfOurOwnIsSizedFromItsFirstBytesOrElseFromTheWholeFile) {
  const NodePtr green = scene->add(ColourLayer::create(kGreen));
  ASSERT_TRUE(stage().capture(nullptr, Size{30, 20})->saveJpeg(dataFolder + "photo.jpg"));
  green->removeFromParent();
  const std::string photo = files::read(dataFolder + "photo.jpg").value();
  const auto segment = [](char marker, const std::string& content) {
    const std::size_t length = content.size() + 2;
    return std::string{'\xff', marker, static_cast<char>(length >> 8), static_cast<char>(length & 0xff)} + content;
  };
  files::addSearchPath(dataFolder);
  for (const std::size_t padding : {0, 5000}) {
    const std::string name = fmt::format("marked_{}.jpg", padding);
    files::write(dataFolder + name, photo.substr(0, 2) + segment('\xfe', "quorvel-size=15x10") +
                                        segment('\xef', std::string(padding, 'x')) + photo.substr(2));
    const NodePtr shown = scene->add(sprite(name), {.at = {7.5f, 5}});
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_EQ(shown->size(), Size(15, 10)) << name;
    expectPixels({{{7, 5}, kGreen}, {{40, 40}, {0, 0, 0}}});
    shown->removeFromParent();
  }
}

// Pictures of their own, and a sheet, whose frames hold its picture too.
TEST_F(DrawingTest, APictureThatNothingHasShownForAWhileGivesItsPixelsBackAndIsDecodedAgainToShow) {
  constexpr const char* kKept = "card/card_0_0_1.png";
  constexpr const char* kGone = "card/card_0_1_9.png";
  files::write(dataFolder + "cards.plist",
               R"({"picture": "card/card_0_1_8.png", "frames": {"corner": [0, 0, 50, 50]}})");
  files::addSearchPath(dataFolder);
  ASSERT_TRUE(textures::loadSheet("cards.plist"));
  const auto uploaded = [](std::string_view name) { return textures::frame(name).texture->isUploaded(); };
  const auto show = [&] {
    return std::vector<NodePtr>{scene->add(sprite(kGone), {.at = {75, 50}}),
                                scene->add(sprite("corner"), {.at = {50, 80}})};
  };
  scene->add(sprite(kKept), {.at = {25, 50}});
  std::vector<NodePtr> gone = show();
  const Image first = stage().capture(nullptr, Size{100, 100}).value();
  for (const NodePtr& each : std::exchange(gone, {})) each->removeFromParent();
  player.wait(20);
  EXPECT_TRUE(uploaded(kGone) && uploaded("corner")) << "not yet";
  player.wait(20);
  EXPECT_FALSE(uploaded(kGone));
  EXPECT_FALSE(uploaded("corner"));
  EXPECT_TRUE(uploaded(kKept)) << "it is still shown";

  gone = show();
  EXPECT_TRUE(stage().capture(nullptr, Size{100, 100}).value().pixels == first.pixels);
  EXPECT_TRUE(uploaded(kGone) && uploaded("corner"));
}

// One shown again after each release, as a result is once a hand, is decoded again less and less often.
TEST_F(DrawingTest, APictureThatComesBackAfterItsReleaseWaitsFourTimesAsLongBeforeTheNext) {
  constexpr const char* kPicture = "card/card_0_1_9.png";
  const auto showOnce = [&] {
    const NodePtr shown = scene->add(sprite(kPicture), {.at = {50, 50}});
    ASSERT_TRUE(stage().capture(nullptr, Size{100, 100}));
    shown->removeFromParent();
  };
  const auto uploaded = [&] { return textures::frame(kPicture).texture->isUploaded(); };
  // Seconds after it was last shown by which it has gone, for the first four releases: the third waits as long as any.
  for (const int seconds : {35, 125, 485, 485}) {
    showOnce();
    player.wait(seconds - 10.f);
    EXPECT_TRUE(uploaded()) << seconds;
    player.wait(10);
    EXPECT_FALSE(uploaded()) << seconds;
  }
}

// A large picture only ever drawn small is held from the first level that is read, and is read again when it is drawn
// larger: it gives the pixels of the same picture held whole.
TEST_F(DrawingTest, APictureDrawnSmallHoldsOnlyTheLevelsThatAreReadAndLooksTheSame) {
  constexpr int kSide = 256;
  const Image image = patterned(kSide, kSide);
  int asked = 0;
  const auto again = std::make_shared<Texture>(
      Size{kSide, kSide}, [&] { return ++asked, std::optional(image); }, true);
  const NodePtr whole = scene->add(Sprite::create(Frame::whole(Texture::fromImage(image))));
  const NodePtr read = scene->add(Sprite::create(Frame::whole(again)));
  const auto drawnAt = [&](const NodePtr& shown, float scale) {
    whole->setVisible(shown == whole), read->setVisible(shown == read);
    shown->setScale(scale), shown->setPosition(Point{kSide / 2, kSide / 2} * scale);
    return stage().capture(nullptr, Size{96, 96}).value().pixels;
  };
  // From the fifth level, the third, the third still, then whole, as the picture grows.
  const struct {
    float scale;
    int asked;
  } kDraws[] = {{0.03f, 1}, {0.1f, 2}, {0.06f, 2}, {0.2f, 3}, {0.05f, 3}, {0.37f, 3}};
  for (const auto& draw : kDraws) {
    EXPECT_TRUE(drawnAt(read, draw.scale) == drawnAt(whole, draw.scale)) << "at " << draw.scale;
    EXPECT_EQ(asked, draw.asked) << "at " << draw.scale;
  }
}

// A picture drawn no smaller than its own size reads only its first level, so it holds no other until it is drawn
// smaller; then it shows as one that had them from the start. Turned, it may read any level.
TEST_F(DrawingTest, APictureHoldsItsSmallerLevelsOnlyOnceItIsDrawnSmaller) {
  constexpr int kSide = 64;
  const Image image = patterned(kSide, kSide);
  constexpr std::size_t kFirstLevel = kSide * kSide * sizeof(Colour);
  constexpr std::size_t kAllLevels = (kSide * kSide + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1) * sizeof(Colour);
  const auto drawn = [&](const TexturePtr& texture, float scale, float turn = 0) {
    const NodePtr shown = scene->add(Sprite::create(Frame::whole(texture)), {.at = {48, 48}, .scale = scale});
    shown->setRotation(turn);
    const std::vector<Colour> pixels = stage().capture(nullptr, Size{96, 96}).value().pixels;
    shown->removeFromParent();
    return pixels;
  };
  const TexturePtr late = Texture::fromImage(image), early = Texture::fromImage(image);
  const std::vector<Colour> small = drawn(early, 0.3f);
  EXPECT_EQ(early->bytesHeld(), kAllLevels);

  const struct {
    float scale;
    std::size_t held;
  } kDraws[] = {{1, kFirstLevel}, {1.4f, kFirstLevel}, {0.75f, kFirstLevel}, {0.3f, kAllLevels}, {1, kAllLevels}};
  for (const auto& draw : kDraws) {
    drawn(late, draw.scale);
    EXPECT_EQ(late->bytesHeld(), draw.held) << "at " << draw.scale;
  }
  EXPECT_TRUE(drawn(late, 0.3f) == small);

  const TexturePtr turned = Texture::fromImage(image);
  drawn(turned, 1, 30);
  EXPECT_EQ(turned->bytesHeld(), kAllLevels);
}

// A backdrop of our own drawn smaller than its pixels, as in a window smaller than the largest screens, is held at the
// size drawn and shows as the whole picture does; drawn larger, it is read again.
TEST_F(DrawingTest, ALargePictureDrawnSmallerIsHeldAtTheSizeDrawnAndLooksTheSame) {
  constexpr int kWidth = 1200, kHeight = 900;
  const Image image = patterned(kWidth, kHeight);
  int asked = 0;
  // Its own size in units is two thirds of its pixels, as a backdrop's is.
  const Size ownSize{kWidth * 2 / 3, kHeight * 2 / 3};
  const auto again = std::make_shared<Texture>(
      ownSize, [&] { return ++asked, std::optional(image); }, true);
  const NodePtr whole = scene->add(Sprite::create(Frame::whole(Texture::fromImage(image, ownSize))));
  const NodePtr read = scene->add(Sprite::create(Frame::whole(again)));
  const auto drawnAt = [&](const NodePtr& shown, float scale) {
    whole->setVisible(shown == whole), read->setVisible(shown == read);
    shown->setScale(scale), shown->setPosition(ownSize.centre() * scale);
    return stage().capture(nullptr, ownSize * scale).value().pixels;
  };
  const auto furthestApart = [](const std::vector<Colour>& one, const std::vector<Colour>& other) {
    int furthest = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
      for (const auto part : {&Colour::r, &Colour::g, &Colour::b, &Colour::a})
        furthest = std::max(furthest, std::abs(one[i].*part - other[i].*part));
    }
    return furthest;
  };
  const std::vector<Colour> small = drawnAt(read, 1);
  EXPECT_LE(furthestApart(small, drawnAt(whole, 1)), 1);
  EXPECT_EQ(again->bytesHeld(), 800u * 600 * sizeof(Colour));
  EXPECT_EQ(asked, 1);

  EXPECT_TRUE(drawnAt(read, 1.5f) == drawnAt(whole, 1.5f));
  EXPECT_EQ(again->bytesHeld(), static_cast<std::size_t>(kWidth) * kHeight * sizeof(Colour));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(furthestApart(drawnAt(read, 1), small), 0) << "held whole, it is not read again to be drawn small";
  EXPECT_EQ(asked, 2);

  // Growing into view, it is read once and held whole.
  const auto grows = std::make_shared<Texture>(
      ownSize, [&] { return ++asked, std::optional(image); }, true);
  read->removeFromParent();
  const NodePtr growing = scene->add(Sprite::create(Frame::whole(grows)));
  for (const float scale : {0.8f, 0.9f, 1.f}) {
    growing->setScale(scale);
    ASSERT_TRUE(stage().capture(nullptr, ownSize));
  }
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(grows->bytesHeld(), static_cast<std::size_t>(kWidth) * kHeight * sizeof(Colour));

  // Between pixels, as a panel in the middle of a window may be, it is held whole and shows as the whole picture does.
  growing->removeFromParent();
  const auto between = std::make_shared<Texture>(
      ownSize, [&] { return ++asked, std::optional(image); }, true);
  const NodePtr offset = scene->add(Sprite::create(Frame::whole(between)));
  whole->setVisible(false), offset->setPosition(ownSize.centre() + Point{0.5f, 0.5f});
  const std::vector<Colour> apart = stage().capture(nullptr, ownSize).value().pixels;
  offset->setVisible(false), whole->setVisible(true), whole->setScale(1);
  whole->setPosition(ownSize.centre() + Point{0.5f, 0.5f});
  EXPECT_LE(furthestApart(apart, stage().capture(nullptr, ownSize).value().pixels), 1);
  EXPECT_EQ(between->bytesHeld(), static_cast<std::size_t>(kWidth) * kHeight * sizeof(Colour));
}

TEST_F(DrawingTest, TextIsMeasuredAtOnce) {
  const std::string cut = std::string("字牌").substr(0, 5);
  for (const auto& [text, width] :
       {std::pair<std::string, float>{"字牌", 60}, {"字\u3000牌", 90}, {cut, 30}, {"", 0}}) {
    EXPECT_FLOAT_EQ(label(text, 30)->width(), width) << text;
  }
  EXPECT_LT(label("il", 30)->width(), label("WM", 30)->width());

  const auto wrapped = label("一二三，四\n五", 30);
  wrapped->setMaxLineWidth(95);
  EXPECT_EQ(wrapped->size(), Size(90, 3 * 36)) << "no line starts with a comma";

  keepWordsWhole({"游戏"});
  const auto word = label("一二游戏", 30);
  word->setMaxLineWidth(95);
  EXPECT_EQ(word->size(), Size(60, 2 * 36)) << "the word goes whole onto the next line";
  keepWordsWhole({});

  const auto rich = RichText::create(95);
  rich->append("一二", 30, kRed).append("三四", 30, kGreen);
  EXPECT_EQ(rich->size(), Size(90, 2 * 36));
}

// Set text: a line that the wrap ended reaches the width, unless it would have to spread far; a line that a line feed
// or the end ended keeps its length.
TEST_F(DrawingTest, JustifiedLinesThatTheWrapEndedReachTheWidth) {
  keepWordsWhole({"游戏", "四五六七八九"});
  const TextStyle style{.size = 30};
  const TextLayout set("一二游戏三四\n五", style, {.wrapWidth = 95, .justify = true});
  ASSERT_EQ(set.lines.size(), 4u);
  const std::pair<float, float> widthAndLastX[] = {{95, 65}, {95, 65}, {30, 0}, {30, 0}};
  for (std::size_t i = 0; i < set.lines.size(); ++i) {
    EXPECT_FLOAT_EQ(set.lines[i].width, widthAndLastX[i].first) << "line " << i;
    EXPECT_FLOAT_EQ(set.lines[i].glyphs.back().x, widthAndLastX[i].second) << "line " << i;
  }
  const TextLayout far("一二四五六七八九", style, {.wrapWidth = 200, .justify = true});
  EXPECT_FLOAT_EQ(far.lines.front().width, 60) << "short by more than three characters";
  EXPECT_FLOAT_EQ(TextLayout("一二游戏三四", style, {.wrapWidth = 95}).lines.front().width, 60);
  const TextLayout hung("一二三，四", style, {.wrapWidth = 95, .justify = true});
  EXPECT_EQ(hung.lines.front().glyphs.size(), 4u) << "the comma hangs past the width with the word before it";
  keepWordsWhole({});
}

TEST_F(DrawingTest, ABadFontOrTextStyleIsLoggedOnceAndTheTextStillShows) {
  files::write(dataFolder + "fonts/brush.ttf", "no font");
  files::write(dataFolder + "fonts/cut.fnt", R"({"face": "brush", "si)");
  files::addSearchPath(dataFolder, /*first=*/true);

  for (int time = 0; time < 2; ++time) {
    EXPECT_FLOAT_EQ(label("字牌", 30, kWhite, Face::kBrush)->width(), 60) << "in the plain face";
    EXPECT_EQ(TextStyle::load("fonts/cut.fnt").face, TextStyle{}.face);
  }
  EXPECT_EQ(files::takeUnusable(), (std::vector<std::string>{"fonts/brush.ttf", "fonts/cut.fnt"}));
  EXPECT_EQ(std::ranges::count(log(), '\n'), 2) << log();
}

TEST_F(DrawingTest, ADigitStripSkipsWhatItHasNoCellFor) {
  scene->add(std::make_shared<DigitStrip>(halves(kRed, kGreen), Size{10, 20}, '0'))->setText("1,70");
  expectPixels({{{5, 10}, kGreen}, {{15, 10}, kRed}, {{25, 10}, kBlack}});
}

}  // namespace
}  // namespace quorvel
