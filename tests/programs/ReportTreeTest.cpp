// The report walk of the dialog mode: depth first, an object writes itself and its children only
// when it is a report-tree node that says it has output.

#include "QL_Driver.h"

#include "ComObject.h"
#include "MemVystup.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using com::ComPtr;

// A node with every report face; which faces it shows is chosen per node.
class Node final : public com::ComObject<Node, report::IReportItem, report::IProvideVypis,
                                         report::IReportChildren> {
 public:
  Node(std::string name, bool provider, bool has_output, bool writer)
      : name_(std::move(name)), provider_(provider), has_output_(has_output), writer_(writer) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if ((iid == report::IReportItem::iid() && !provider_) ||
        (iid == report::IProvideVypis::iid() && !writer_) ||
        (iid == report::IReportChildren::iid() && children_.empty())) {
      *object = nullptr;
      return com::E_NOINTERFACE;
    }
    return ComObject::QueryInterface(iid, object);
  }
  HRESULT GetPrinted(std::int16_t* printed) override {
    *printed = has_output_ ? -1 : 0;
    return com::S_OK;
  }
  HRESULT SetPrinted(std::int16_t) override { return com::S_OK; }
  HRESULT GetSubCount(std::int32_t* kind) override {
    *kind = 0;
    return com::S_OK;
  }
  HRESULT GetTitle(std::string* title) override {
    *title = name_;
    return com::S_OK;
  }
  HRESULT WriteVypis(report::IVeltVystup* document, std::int32_t) override {
    return document->WriteLine(name_.c_str());
  }
  HRESULT GetCount(std::int32_t* count) override {
    *count = static_cast<std::int32_t>(children_.size());
    return com::S_OK;
  }
  HRESULT GetItem(std::int32_t index, IUnknown** item) override {
    *item = children_.at(index).Get();
    if (*item) (*item)->AddRef();
    return com::S_OK;
  }

  IUnknown* Unknown() { return static_cast<report::IReportItem*>(this); }
  Node* Add(Node* child) {
    children_.emplace_back(child ? child->Unknown() : nullptr);
    return child;
  }
  void Clear() { children_.clear(); }

 private:
  std::string name_;
  bool provider_, has_output_, writer_;
  std::vector<ComPtr<IUnknown>> children_;
};

std::string Report(IUnknown* root) {
  ComPtr<report::IVeltMemVystup> output = report::CoVeltMemVystup::Create();
  WriteReportTreeOf(root, output.Get());
  std::string text;
  output->GetText(&text);
  return text;
}

TEST(ReportTreeWalk, WritesNodesWithOutputDepthFirstAndSkipsTheRest) {
  ComPtr<Node> root(new Node("koren", true, true, true));
  Node* a = root->Add(new Node("a", true, true, true));
  a->Add(new Node("a1", true, true, true));
  Node* b = root->Add(new Node("b", true, false, true));  // no output: its subtree is left out
  b->Add(new Node("b1", true, true, true));
  Node* c = root->Add(new Node("c", false, true, true));  // not a report-tree node
  c->Add(new Node("c1", true, true, true));
  Node* d = root->Add(new Node("d", true, true, false));  // a folder that writes nothing itself
  d->Add(new Node("d1", true, true, true));
  root->Add(nullptr);
  EXPECT_EQ(Report(root->Unknown()), "koren\na\na1\nd1\n");
}

TEST(ReportTreeWalk, ATreeThatContainsItselfIsRefused) {
  ComPtr<Node> root(new Node("koren", true, true, true));
  Node* loop = root->Add(new Node("smycka", true, true, false));
  loop->Add(root.Get());
  EXPECT_THROW(Report(root->Unknown()), std::exception);
  // The cycle holds the root; break it so that both go.
  loop->Clear();
}

}  // namespace
