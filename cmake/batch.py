#!/usr/bin/env python3
"""Splits the sources of a target into batches that are safe to compile as one unit.

Usage: batch.py <batch size> <list file> <output file> [<header folder>...]
The list file names each target ("@<target>") and then its sources, one a line. The
output has one line per source, "<target>;<group>;<source>", batches in order; a source
compiled alone gets the group "-". The headers scanned are those under the given folders
(default: the tree's src, tests, tools and bench).

In a batch the files' file-local names meet. Two files that declare the same name at
namespace scope (a helper, a constant, a type, a macro) never share a batch: with the
same signature they would not compile, with different parameters they would silently
overload each other. Aliases (of a namespace or a type) and using-declarations may repeat
when they name the same target. A file whose using-directives or macros outlive it
("leaky") comes after the other files of its batch, and the leaky files of one batch
open with the same directives, so what one leaks reaches no code that did not ask for it.
A batch may span folders of its target: the files come in path order, so it holds
neighbouring folders. Names are found by a scan of the text, not a parse: it may keep
apart files that could share, and a construct it does not know keeps its file alone,
as does a file-local function named like a function a header declares (it would join
that function's overloads wherever the header is included in the batch).
"""
import os
import re
import sys

IDENT = r"[A-Za-z_]\w*"
KEYWORDS = {
    "alignas", "auto", "bool", "char", "class", "const", "consteval", "constexpr",
    "constinit", "decltype", "double", "enum", "explicit", "extern", "float", "friend",
    "inline", "int", "long", "mutable", "noexcept", "operator", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "struct", "template",
    "thread_local", "typename", "union", "unsigned", "using", "void", "volatile",
    "if", "for", "while", "switch", "namespace", "std", "final", "override",
}


def strip(text):
    """Comments and string/char literals removed (raw strings included), lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def scan(path):
    """(names, leaky, alone, local, aliases, opened, scoped) of one source file: leaky is the
    set of its using-directives and macros that outlive it; opened the named namespaces
    it opens; scoped its using-directives inside a named namespace, each with that
    namespace (they reach only code in it)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    names, leaky, alone = set(), set(), False
    local = set()  # functions of the file's own: in an unnamed namespace, or static
    aliases = {}  # namespace aliases and using-declarations: the same one may repeat
    opened = set()
    scoped = {}
    body_lines = []
    for line in text.split("\n"):
        s = line.strip()
        if s.startswith("#"):
            m = re.match(r"#\s*define\s+(" + IDENT + ")", s)
            if m:
                names.add("#" + m.group(1))
            body_lines.append("")
        else:
            body_lines.append(line)
    # A macro without its #undef reaches the next files: the file is leaky, and alone
    # of its kind (the path makes the mark unique).
    defined = set(re.findall(r"#\s*define\s+(" + IDENT + ")", text))
    undone = set(re.findall(r"#\s*undef\s+(" + IDENT + ")", text))
    if defined - undone:
        leaky.add("#" + path)
    code = "\n".join(body_lines)

    # Walk the braces; only statements whose enclosing braces are all namespaces (or
    # extern "C") declare namespace-scope names.
    stack = []  # "ns:<path part>" or "x"
    stmt = []
    depth_paren = 0
    i, n = 0, len(code)

    def ns_path():
        return "::".join(p[3:] for p in stack if p.startswith("ns:"))

    def at_namespace_scope():
        return all(p.startswith("ns:") or p == "extern" for p in stack)

    def key(name):
        # An unnamed namespace's names are found as the enclosing namespace's.
        return "::".join(p[3:] for p in stack if p.startswith("ns:") and p != "ns:(anon)") + "::" + name

    def declare(name):
        names.add(key(name))

    def statement(s, opens_block):
        """Records what one namespace-scope statement declares; returns the brace kind."""
        nonlocal leaky, alone
        s = " ".join(s.split())
        s = re.sub(r"\[\[.*?\]\]", " ", s).strip()
        if not s:
            return "x"
        m = re.fullmatch(r"(?:inline\s+)?namespace(?:\s+(" + IDENT + r"(?:::" + IDENT + r")*))?", s)
        if m and opens_block:
            return "ns:" + (m.group(1) or "(anon)")
        if re.fullmatch(r'extern\s*""', s) and opens_block:
            return "extern"
        m = re.fullmatch(r"namespace\s+(" + IDENT + r")\s*=\s*(.+)", s)
        if m:
            aliases[key(m.group(1))] = m.group(2).replace(" ", "")
            return "x"
        m = re.fullmatch(r"using\s+namespace\s+([\w:]+)", s)
        if m:
            target = m.group(1).lstrip(":")
            if not target.endswith("_literals"):  # literal operators only
                # Shared by files that open with the same directive; one that comes after
                # code of its file is marked unique.
                mark = ns_path() + ">" + target if not names else "late>" + path + ">" + target
                # Inside a named namespace (or an unnamed one within it), lookups in that
                # namespace see the directive's names, and no others do.
                named = []
                for p in stack:
                    if p == "ns:(anon)" or not p.startswith("ns:"):
                        break
                    named.append(p[3:])
                if named:
                    scoped[mark] = "::".join(named)
                else:
                    leaky.add(mark)
            return "x"
        m = re.match(r"using\s+(" + IDENT + r")\s*=\s*(.+)", s)
        if m:  # a type alias may be repeated for the same type (Json = nlohmann::json)
            aliases[key(m.group(1))] = "type " + m.group(2).replace(" ", "")
            return "x"
        m = re.match(r"using\s+(?:typename\s+)?([\w:]*::(" + IDENT + r"))$", s)
        if m:  # a using-declaration declares the name here; the same one may repeat
            aliases[key(m.group(2))] = "using " + m.group(1).lstrip(":")
            return "x"
        if re.match(r"(static_assert|extern\s+template)\b", s):
            return "x"
        # Templates: the head is dropped (angle brackets balanced).
        while s.startswith("template"):
            j, d = s.find("<"), 0
            if j < 0:
                break
            for k in range(j, len(s)):
                d += {"<": 1, ">": -1}.get(s[k], 0)
                if d == 0:
                    s = s[k + 1:].strip()
                    break
            else:
                return "x"
        m = re.match(r"(?:(?:typedef|static|inline|constexpr|const|extern|thread_local)\s+)*"
                     r"(class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:alignas\([^)]*\)\s*)?(" + IDENT + r")(.*)", s)
        if m:
            rest = m.group(3).strip()
            if rest == "" or rest.startswith(":") or rest.startswith("final") or rest.startswith("{"):
                declare(m.group(2))  # a definition, or a forward declaration
                return "x"
            if m.group(1).startswith("enum") and rest == "":
                declare(m.group(2))
                return "x"
        if re.match(r"typedef\b", s):
            m = re.search(r"(" + IDENT + r")\s*(?:\[[^\]]*\])?\s*$", s)
            if m:
                declare(m.group(1))
            return "x"
        # A function or a variable: the name before the first top-level "(", "=", "{",
        # "[" or the end. Qualified names (A::f) define what a header declared.
        flat, d = [], 0
        for ch in s:
            if ch == "<":
                d += 1
            elif ch == ">" and d > 0:
                d -= 1
            elif d == 0:
                flat.append(ch)
        flat = "".join(flat)
        m = re.match(r"(.*?)(\(|=|\[|$)", flat)
        head = m.group(1).strip() if m else flat
        function = bool(m) and m.group(2) == "("
        if re.search(r"\boperator\b", head):
            return "x"  # operators of different types do not meet
        m = re.search(r"((?:" + IDENT + r"\s*::\s*)*~?" + IDENT + r")\s*$", head)
        if not m:
            alone = alone or bool(head)
            return "x"
        name = m.group(1).replace(" ", "")
        if "::" in name:
            return "x"
        if name in KEYWORDS:
            return "x"
        if re.fullmatch(r"[A-Z][A-Z0-9_]*", name) and head == name:
            return "x"  # a macro's use at file scope (TEST(...), INSTANTIATE_...): its names are its own
        declare(name)
        if function and ("ns:(anon)" in stack or re.match(r"(?:\w+\s+)*static\b", head)):
            local.add(key(name))
        # Comma-separated variables: int a = 1, b = 2;
        if "(" not in flat:
            for extra in re.findall(r",\s*(" + IDENT + r")\s*(?==|;|$|\{)", flat):
                declare(extra)
        return "x"

    while i < n:
        c = code[i]
        if c == "(":
            depth_paren += 1
            stmt.append(c)
        elif c == ")":
            depth_paren -= 1
            stmt.append(c)
        elif depth_paren > 0:
            stmt.append(c)
        elif c == "{":
            if at_namespace_scope():
                kind = statement("".join(stmt), True)
                # A brace after "=" or inside a declaration (int x{1}; T t = {...};) is
                # an initializer, which the walk skips to its end.
                stack.append(kind)
                if kind.startswith("ns:") and kind != "ns:(anon)":
                    opened.add(ns_path().replace("::(anon)", ""))
            else:
                stack.append("x")
            stmt = []
        elif c == "}":
            if stack:
                kind = stack.pop()
            else:
                kind = "x"
                alone = True
            stmt = []
            if kind == "x" and at_namespace_scope():
                # After a class body or an initializer, a declarator may follow (} g_x;).
                j = i + 1
                while j < n and code[j] in " \t\n":
                    j += 1
                m = re.match(r"(" + IDENT + r")\s*[;=,\[]", code[j:j + 200])
                if m and m.group(1) not in KEYWORDS:
                    declare(m.group(1))
        elif c == ";":
            if at_namespace_scope():
                statement("".join(stmt), False)
            stmt = []
        else:
            stmt.append(c)
        i += 1
    if stack:
        alone = True
    return names, leaky, alone, local, aliases, opened, scoped


def reaches(scopes, opened):
    """Whether directives inside the namespaces `scopes` reach code in those `opened`."""
    return any(o == s or o.startswith(s + "::") for s in scopes for o in opened)


def clash(names, aliases, more, more_aliases):
    """Whether a file's names meet a batch's (an alias or using-declaration may repeat)."""
    if names & more:
        return True
    for k, target in more_aliases.items():
        if k in names or aliases.get(k, target) != target:
            return True
    return any(k in more for k in aliases)


def names_of_headers(tops):
    """The namespace-scope names the headers under the given folders declare, and the
    named namespaces they open."""
    found, opened = set(), set()
    for top in tops:
        for folder, _, files in os.walk(top):
            for f in files:
                if f.endswith((".h", ".hpp")):
                    result = scan(os.path.join(folder, f))
                    found |= result[0]
                    opened |= result[5]
    return found, opened


def batches(size, sources, headers):
    """(group, source) pairs. Files come in path order and each joins the first batch it
    can: one holding files of its own folder, else the newest, so a batch spans
    neighbouring folders (which share most headers) rather than each folder ending in
    a few files of its own."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    header_names, header_opened = headers
    found = []
    lines = []
    for f in sorted(sources):
        names, leaky, alone, local, aliases, opened, scoped = scan(f)
        folder = os.path.dirname(f)
        # A directive inside a namespace that headers open too reaches their code in
        # every file after it; inside one of the file's own, only the other files
        # that open it.
        scopes = set()
        for mark, scope in scoped.items():
            if reaches({scope}, header_opened):
                leaky.add(mark)
            else:
                scopes.add(scope)
        # A helper of the file's own named like a function of a header would join
        # that function's overloads in every file of the batch that includes it.
        if alone or local & header_names:
            lines.append(("-", f))
            continue
        candidates = [b for b in found if folder in b[7]] + [b for b in reversed(found) if folder not in b[7]]
        for b in candidates:
            if (len(b[1]) + len(b[2]) < size and not clash(b[0], b[4], names, aliases) and
                    not (leaky and b[3] is not None and b[3] != leaky) and
                    not reaches(scopes, b[6]) and not reaches(b[5], opened)):
                break
        else:
            # names, plain files, leaky files, their directives, aliases, the files' own
            # namespaces with directives, the namespaces they open, the folders, the name
            b = [set(), [], [], None, {}, set(), set(), set(),
                 re.sub(r"\W", "_", os.path.relpath(folder, root)) + "_" + str(len(found))]
            found.append(b)
        b[0] |= names
        b[4].update(aliases)
        b[5] |= scopes
        b[6] |= opened
        b[7].add(folder)
        if leaky:
            b[2].append(f)
            b[3] = leaky
        else:
            b[1].append(f)
    for b in found:
        files_in = b[1] + b[2]
        group = b[8] if len(files_in) > 1 else "-"
        lines.extend((group, f) for f in files_in)
    return lines


def main():
    # The list file: "@<target>" lines, each followed by its sources' paths.
    size, listed, out = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    tops = sys.argv[4:] or [os.path.join(root, top) for top in ("src", "tests", "tools", "bench")]
    targets = {}
    with open(listed) as f:
        current = None
        for line in f.read().split("\n"):
            if line.startswith("@"):
                current = targets.setdefault(line[1:], [])
            elif line:
                current.append(line)
    headers = names_of_headers(tops)
    with open(out, "w") as f:
        for target, sources in targets.items():
            for group, source in batches(size, sources, headers):
                f.write(target + ";" + group + ";" + source + "\n")


if __name__ == "__main__":
    main()
