#!/usr/bin/env python3
"""Checks the shipped help against the programs' own texts.

    help_check.py HELP_FILE SOURCE_DIR...

The help must hold the topics the programs open (#context-0, #context-42, #context-43), each but the
first with a page of its own beside the guide (lumenhour-42.html) that leads there, its links
inside the page must lead somewhere, and every caption it quotes (<span class="ui">...</span>) must be
one of the programs' texts, the string literals of their sources (adjacent literals joined), as the
user sees it: "(&X)" shows as "(X)" and any other single "&" (an accelerator mark) not at all. A text
the program builds from a pattern ("%d") matches with any number in its place. (The built programs
cannot be searched instead: the compiler writes short texts into the code as immediate values.)
"""
import html
import html.parser
import pathlib
import re
import sys

TOPICS = ("context-0", "context-42", "context-43")
TOPIC_PAGES = {"lumenhour-42.html": "context-42", "lumenhour-43.html": "context-43"}
SOURCE_SUFFIXES = (".cpp", ".h")

_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "\\": "\\", '"': '"', "'": "'"}
_TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|(?:L|u8|u|U)?"((?:[^"\\\n]|\\.)*)"|'(?:[^'\\\n]|\\.)*'""", re.S)
_GAP = re.compile(r"\s*")


def unescape(body: str) -> str:
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), body)


def source_texts(code: str) -> set[str]:
    """The string literals of one source file, skipping comments; literals with only blanks between
    them are one text, as the compiler joins them."""
    texts, current, end = set(), None, -1
    for m in _TOKEN.finditer(code):
        if m.group(1) is None:  # a comment or a character
            if current is not None:
                texts.add(current)
            current = None
            continue
        text = unescape(m.group(1))
        joined = current is not None and _GAP.fullmatch(code, end, m.start())
        if current is not None and not joined:
            texts.add(current)
        current = current + text if joined else text
        end = m.end()
    if current is not None:
        texts.add(current)
    return texts


def as_shown(text: str) -> str:
    text = re.sub(r"\(&(.)\)", r"(\1)", text)
    return re.sub(r"&(.)", r"\1", text)


def caption_matcher(texts: set[str]):
    shown = {as_shown(t) for t in texts}
    patterns = [re.compile(re.escape(t).replace("%d", r"\d+")) for t in shown if "%d" in t]
    return lambda caption: caption in shown or any(p.fullmatch(caption) for p in patterns)


class HelpPage(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids, self.links, self.captions, self.pages, self.refresh = set(), [], [], [], None
        self._depth = 0  # inside a caption: the open spans
        self._caption = ""

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])
        if tag == "a" and a.get("href", "").startswith("#"):
            self.links.append(a["href"][1:])
        elif tag == "a" and "href" in a:
            self.pages.append(a["href"])
        if tag == "meta" and (a.get("http-equiv") or "").lower() == "refresh":
            self.refresh = re.sub(r"^\s*0\s*;\s*url=", "", a.get("content") or "", flags=re.I)
        if tag == "span" and self._depth:
            self._depth += 1
        elif tag == "span" and "ui" in (a.get("class") or "").split():
            self._depth, self._caption = 1, ""

    def handle_endtag(self, tag):
        if tag == "span" and self._depth:
            self._depth -= 1
            if not self._depth:
                self.captions.append(self._caption)

    def handle_data(self, data):
        if self._depth:
            self._caption += data


def topic_page_faults(help_file: pathlib.Path, ids: set[str]) -> list[str]:
    """Each topic page must take the browser, and its link the reader, to its topic in the guide."""
    faults = []
    for name, topic in TOPIC_PAGES.items():
        file = help_file.with_name(name)
        if not file.is_file():
            faults.append(f"topic page {name} is missing")
            continue
        page = HelpPage()
        page.feed(file.read_text(encoding="utf-8"))
        target = f"{help_file.name}#{topic}"
        if page.refresh != target:
            faults.append(f"topic page {name} goes to {page.refresh!r}, not {target!r}")
        if page.pages != [target]:
            faults.append(f"topic page {name} links to {page.pages}, not [{target!r}]")
        if topic not in ids:
            faults.append(f"topic page {name} leads to #{topic}, which the guide lacks")
    return faults


def check(help_file: pathlib.Path, sources: list[pathlib.Path]) -> list[str]:
    page = HelpPage()
    page.feed(help_file.read_text(encoding="utf-8"))
    texts = set()
    for folder in sources:
        for file in sorted(folder.rglob("*")):
            if file.suffix in SOURCE_SUFFIXES:
                texts |= source_texts(file.read_text(encoding="utf-8"))
    known = caption_matcher(texts)
    faults = [f"topic #{t} is missing" for t in TOPICS if t not in page.ids]
    faults += [f"link to #{l} leads nowhere" for l in sorted(set(page.links) - page.ids)]
    faults += topic_page_faults(help_file, page.ids)
    if not page.captions:
        faults.append("no caption is quoted")
    faults += [f"caption 「{c}」 is no text of the programs" for c in dict.fromkeys(page.captions)
               if not known(html.unescape(c))]
    return faults


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(pathlib.Path(sys.argv[1]), [pathlib.Path(a) for a in sys.argv[2:]])
    for f in faults:
        print(f"help: {f}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
