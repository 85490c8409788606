/*
 * Rewrites a finished PDF through qpdf, adding a two-level bookmark tree on the way. Entries are
 * first gathered into level-1 nodes with their children, then linked from the bottom up and hung
 * on the document catalog, and last the whole file is written out. Object handles refer to shared
 * objects inside the QPDF instance, so edits through a copied handle reach the file, and that
 * instance must outlive them all.
 */
#include "preview/ui/pdf_outline.h"

// Use the plain shared pointers of the library's current interface.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace preview {

namespace {

struct Node {
    QPDFObjectHandle item;
    std::vector<QPDFObjectHandle> children;
};

// Needs at least one page, since an index out of range is held at the first or last page;
// FinishPdf calls it only when there are pages.
QPDFObjectHandle makeItem(QPDF& pdf, const PdfOutlineEntry& e, const std::vector<QPDFPageObjectHelper>& pages)
{
    // The item is an indirect object because its parent and siblings refer to it, and it refers
    // back to them.
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(e.title));
    int index = e.pageIndex;
    if (index < 0)
        index = 0;
    if (index >= static_cast<int>(pages.size()))
        index = static_cast<int>(pages.size()) - 1;
    QPDFObjectHandle page = pages[static_cast<size_t>(index)].getObjectHandle();
    double top = 0;
    QPDFObjectHandle box = page.getKey("/MediaBox");
    // PDF heights count up from the bottom edge, so a heading 72 points down a page 842 high gets
    // top 770. Without a usable box top stays 0.
    if (box.isArray() && box.getArrayNItems() == 4 && box.getArrayItem(3).isNumber())
        top = box.getArrayItem(3).getNumericValue() - e.topPoints;
    QPDFObjectHandle dest = QPDFObjectHandle::newArray();
    dest.appendItem(page);
    dest.appendItem(QPDFObjectHandle::newName("/XYZ"));
    // Null for the left edge and for the zoom leaves the reader's current values as they are.
    dest.appendItem(QPDFObjectHandle::newNull());
    dest.appendItem(QPDFObjectHandle::newReal(top, 2));
    dest.appendItem(QPDFObjectHandle::newNull());
    item.replaceKey("/Dest", dest);
    return item;
}

// Links a list of items as the children of parent.
void linkChildren(QPDFObjectHandle parent, const std::vector<QPDFObjectHandle>& items)
{
    if (items.empty())
        return;
    for (size_t i = 0; i < items.size(); ++i) {
        QPDFObjectHandle it = items[i];
        it.replaceKey("/Parent", parent);
        // The first item gets no /Prev and the last no /Next; a single item is both /First and
        // /Last of its parent.
        if (i > 0)
            it.replaceKey("/Prev", items[i - 1]);
        if (i + 1 < items.size())
            it.replaceKey("/Next", items[i + 1]);
    }
    parent.replaceKey("/First", items.front());
    parent.replaceKey("/Last", items.back());
}

} // namespace

bool FinishPdf(const std::string& inPath, const std::string& outPath,
               const std::vector<PdfOutlineEntry>& entries, bool compress, std::string* error)
{
    try {
        QPDF pdf;
        // qpdf reads objects from this file as they are needed, up to the final write, so inPath
        // must stay in place and differ from outPath.
        pdf.processFile(inPath.c_str());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();

        std::vector<Node> top;
        if (!pages.empty()) {
            for (const PdfOutlineEntry& e : entries) {
                if (e.level == 1) {
                    top.push_back(Node{makeItem(pdf, e, pages), {}});
                } else if (!top.empty()) {
                    // Any level other than 1 lands here and joins the latest level-1 node.
                    top.back().children.push_back(makeItem(pdf, e, pages));
                }
            }
        }
        // With no level-1 entry the catalog is left alone, and the file is still rewritten with
        // the chosen compression.
        if (!top.empty()) {
            QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            std::vector<QPDFObjectHandle> items;
            long long visible = 0;
            for (Node& n : top) {
                linkChildren(n.item, n.children);
                // A positive count shows the item expanded, with its children visible.
                if (!n.children.empty())
                    n.item.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(n.children.size())));
                // Every item counts as visible because all nodes are open: two level-1 entries
                // with 3 and 0 children give 4 + 1 = 5.
                visible += 1 + static_cast<long long>(n.children.size());
                items.push_back(n.item);
            }
            linkChildren(outlines, items);
            outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(visible));
            QPDFObjectHandle root = pdf.getRoot();
            root.replaceKey("/Outlines", outlines);
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        }

        QPDFWriter writer(pdf, outPath.c_str());
        if (compress) {
            writer.setCompressStreams(true);
            writer.setObjectStreamMode(qpdf_o_generate);
        } else {
            writer.setCompressStreams(false);
            // This level undoes general filters such as Flate; JPEG data keeps its own encoding.
            writer.setDecodeLevel(qpdf_dl_generalized);
            writer.setObjectStreamMode(qpdf_o_disable);
        }
        writer.write();
        return true;
    } catch (...) {
        // The library's own words are English; the user is told what failed.
        if (error)
            *error = "PDFﾌｧｲﾙの目次と圧縮を仕上げられません";
    }
    return false;
}

} // namespace preview
