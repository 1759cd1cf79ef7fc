/*
 * Checks a link label: how it separates an address from its prefix, chooses between web and mail,
 * keeps caption and hint in step, and opens its target when clicked. Unless its type is forced,
 * the label acts as a link only if an opener program can be found on PATH. Every test therefore
 * replaces PATH before it makes a label, and the old value returns at the end of the scope.
 */
#include "ZXURLLbl.h"

#include "UrlHandler.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <string>

namespace {

// PATH holds only a folder that has (or has not) the desktop's opener; the opener is never run,
// the URL handler takes every opening.
class OpenerOnPath {
 public:
  explicit OpenerOnPath(bool present) {
    // Copied at once, because the setenv call below can make the returned pointer invalid.
    if (const char* p = std::getenv("PATH")) old_ = p;
    if (present) {
      QFile opener(dir_.path() + "/xdg-open");
      opener.open(QIODevice::WriteOnly);
      opener.write("#!/bin/sh\nexit 1\n");
      opener.close();
      // Without the execute permission the file would not count as a program on PATH.
      opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    setenv("PATH", dir_.path().toLocal8Bit().constData(), 1);
  }
  // This body runs before the members are destroyed, so PATH is back before the temporary folder
  // is deleted.
  ~OpenerOnPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  QTemporaryDir dir_;
  std::string old_;
};

}  // namespace

TEST(ZXURLLbl, AddressPrefixAndType) {
  OpenerOnPath opener(true);
  TZXURLLbl label;
  EXPECT_EQ(label.Caption(), TZXURLLbl::DefaultWebAddress);
  EXPECT_TRUE(label.toolTip().isEmpty());  // a label made in code: no hint until the address changes
  // The prefix is recognized in any case and taken off the stored address. SetShowPrefix brings it
  // back in the caption only, in lower case.
  label.SetURL("HTTP://www.example.cz/a&b");
  EXPECT_EQ(label.URL(), "www.example.cz/a&b");
  EXPECT_EQ(label.toolTip(), "www.example.cz/a&b");
  label.SetShowPrefix(true);
  EXPECT_EQ(label.Caption(), "http://www.example.cz/a&b");
  // A mail address makes a mail label; with a "/" as well it stays a web label.
  label.SetURL("MAILTO:jan@example.cz");
  EXPECT_EQ(label.GetLinkType(), LinkType::mailto);
  EXPECT_EQ(label.Caption(), "mailto:jan@example.cz");
  label.SetURL("example.cz/~jan@home");
  EXPECT_EQ(label.GetLinkType(), LinkType::http);
}

TEST(ZXURLLbl, DefaultAddressesSwapWithTheType) {
  OpenerOnPath opener(true);
  TZXURLLbl label;
  // Changing the type replaces the address only while it is still the default of the old type. An
  // address that was set, as below, stays even if it does not suit the new type.
  label.SetLinkType(LinkType::mailto);
  EXPECT_EQ(label.URL(), TZXURLLbl::DefaultMailAddress);
  label.SetLinkType(LinkType::http);
  EXPECT_EQ(label.URL(), TZXURLLbl::DefaultWebAddress);
  label.SetURL("www.jina.cz");
  label.SetLinkType(LinkType::mailto);
  EXPECT_EQ(label.URL(), "www.jina.cz");
}

TEST(ZXURLLbl, CaptionFromTheFormStaysHintFollows) {
  OpenerOnPath opener(true);
  TZXURLLbl label;
  // A caption set explicitly is no longer overwritten by the address, while the hint goes on
  // following it until that is switched off.
  label.SetCaption("Naše stránky");
  label.SetURL("www.example.cz");
  EXPECT_EQ(label.Caption(), QString::fromUtf8("Naše stránky"));
  EXPECT_EQ(label.toolTip(), "www.example.cz");
  label.SetURLAsHint(false);
  EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(ZXURLLbl, ClickOpensTheTargetOnlyAsALink) {
  struct Case { const char* url; LinkType type; const char* target; };
  // The target is the address with the prefix of its type put in front; one that already names
  // https is kept as it is.
  const Case cases[] = {
      {"www.example.cz", LinkType::http, "http://www.example.cz"},
      {"https://secure.example.cz/x", LinkType::http, "https://secure.example.cz/x"},
      {"jan@example.cz", LinkType::mailto, "mailto:jan@example.cz"},
  };
  TestUrlHandler handler({"http", "https", "mailto"});
  {
    // The inner scope puts the original PATH back before the next object saves and replaces it.
    OpenerOnPath opener(true);
    for (const Case& c : cases) {
      TZXURLLbl label;
      label.SetURL(c.url);
      EXPECT_EQ(label.GetLinkType(), c.type);
      EXPECT_TRUE(label.IsLink());
      EXPECT_TRUE(label.font().underline());
      label.show();
      QTest::mouseClick(&label, Qt::LeftButton);
      ASSERT_FALSE(handler.opened.isEmpty());
      EXPECT_EQ(handler.opened.back().toString(), c.target);
    }
  }
  handler.opened.clear();
  OpenerOnPath none(false);
  TZXURLLbl label;
  int clicks = 0;
  label.OnClick = [&](TZXURLLbl*) { ++clicks; };
  EXPECT_FALSE(label.Available());
  EXPECT_FALSE(label.IsLink());
  EXPECT_FALSE(label.font().underline());
  label.Click();
  EXPECT_TRUE(handler.opened.isEmpty());
  label.SetLabelType(LabelType::Link);  // forced: looks and acts as a link
  EXPECT_TRUE(label.font().underline());
  label.Click();
  // OnClick runs on both clicks, although only the second, made after the type was forced, opens
  // the address.
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(handler.opened.size(), 1);
  EXPECT_EQ(handler.opened[0].toString(), "http://" + TZXURLLbl::DefaultWebAddress);
  label.SetLabelType(LabelType::Passive);
  EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
}
