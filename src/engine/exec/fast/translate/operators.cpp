// Operators and conditions. A unary operator yields a Variant, but of a type that follows from its operand's; since
// any overflow falls back, such a Variant is translated as the typed number that it holds.
#include "engine/exec/fast/translate/expressions.h"
#include "engine/core/modules/macro.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/expr/postfix.h"
#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/result_types.h"

namespace fast {

using Kind = Operand::Kind;

namespace {

constexpr std::size_t kLongestList = 128;

std::optional<BinaryOp> BinaryOpOf(const OV_Op& node) {
    if (node.nodekind() != NodeKind::Binary) return std::nullopt;
    return static_cast<const OV_DyAdicOp&>(node).opcode();
}

// The type in which numbers of a type are computed.
constexpr VARTYPE Representation(VARTYPE type) {
    return type == VT_BOOL ? VARTYPE{VT_I2} : type == VT_DATE ? VARTYPE{VT_R8} : type;
}

// A constant that a Variant operation holds as it is.
bool IsHeldConstant(const Operand& operand) {
    return operand.constant && (operand.constant->vt == VT_I4 || operand.constant->vt == VT_R8);
}

// Whether the operands of a Variant operator may change places: the numbers that fast code computes do not change.
constexpr bool IsSymmetric(BinaryOp op) {
    using enum BinaryOp;
    return op == Add || op == Mul || op == And || op == Or || op == Xor;
}

constexpr bool IsFusable(BinaryOp op) {
    using enum BinaryOp;
    return op == Add || op == Sub || op == Mul || op == Div;
}

// The operator that gives the same verdict with the operands changed round.
BinaryOp Mirrored(BinaryOp op) {
    using enum BinaryOp;
    return op == Lt ? Gt : op == Gt ? Lt : op == Le ? Ge : op == Ge ? Le : op;
}

constexpr bool IsEquality(BinaryOp op) { return op == BinaryOp::Eq || op == BinaryOp::Ne; }

bool IsScriptClass(TypeId type) { return type.iscomclass() && type.definedtype()->getmacro(); }

bool IsConversion(UnaryOp op) {
    using enum UnaryOp;
    constexpr UnaryOp kConversions[] = {CBool, CByte, CShort, CInt, CLng, CHuge, CUInt, CULng, CSng, CDbl, CCur, CDate};
    return std::ranges::find(kConversions, op) != std::end(kConversions);
}

} // namespace

// Null unless the expression is a postfix list of moderate length, perhaps in parentheses.
const Expressions::Tree* Expressions::treeof(OV_Expr& expression) {
    OV_Expr* inner = &expression;
    while (auto* nested = dynamic_cast<OV_ExprFactorOp*>(inner)) inner = nested->expression();
    const auto* list = dynamic_cast<OV_OpsVtExpr*>(inner);
    if (!list || list->nodes().size() > kLongestList) return nullptr;
    std::vector<const Tree*> stack;
    const auto pop = [&] {
        const Tree* top = stack.back();
        stack.pop_back();
        return top;
    };
    for (OV_Op* node : list->nodes()) {
        if (dynamic_cast<OV_ShortcircuitOp*>(node)) continue;
        Tree tree{node};
        if (node->nodekind() == NodeKind::Binary) tree.right = pop();
        if (node->nodekind() != NodeKind::Operand) tree.left = pop();
        stack.push_back(trees_.make<Tree>(tree));
    }
    return stack.back();
}

Operand Expressions::evaluate(const Tree& tree) {
    if (!tree.left) return evaluate(*tree.node);
    const std::optional<BinaryOp> op = BinaryOpOf(*tree.node);
    if (op && IsShortCircuit(*op)) return shortcircuit(tree);
    const Operand left = evaluate(*tree.left);
    if (op) return binary(*op, left, evaluate(*tree.right));
    const auto* function = dynamic_cast<const OV_MonAdicOp*>(tree.node);
    return function ? unary(*function, left) : refuse();
}

Operand Expressions::convert(const Operand& operand, VARTYPE to) {
    if (operand.constant) {
        const Checked<VARIANT> converted = ConvertNumber(*operand.constant, to);
        return converted.ok() ? constant(converted.value) : refuse();
    }
    if (!operand.is(Kind::Number) && !operand.is(Kind::Variant)) return refuse();
    const Address from = read(operand).place.at;
    if (operand.is(Kind::Variant)) return Operand::ofnumber(to, code_.produce(UnboxOp(to), NumberSize(to), from));
    if (operand.number == to || Representation(operand.number) == to) return Operand::ofnumber(to, from);
    return Operand::ofnumber(to, code_.produce(ConvertOp(to, operand.number), NumberSize(to), from));
}

Operand Expressions::box(const Operand& operand) {
    if (operand.is(Kind::Variant)) return read(operand);
    if (!operand.is(Kind::Number)) return refuse();
    if (operand.constant) return Operand::ofplainvariant(Fixed(code_.keep(*operand.constant)));
    const Address from = read(operand).place.at;
    return Operand::ofplainvariant(code_.produce(BoxOp(operand.number), sizeof(VARIANT), from));
}

Operand Expressions::unary(const OV_MonAdicOp& op, const Operand& operand) {
    using enum UnaryOp;
    const TypeId declared = op.row().result.resolvealias(language_);
    if (IsConversion(op.opcode())) return convert(operand, declared.vartype());
    switch (op.opcode()) {
    case Neg:
    case Abs:
    case Not:
    case Int:
    case Fix:
        if (!operand.is(Kind::Variant)) return unarynumber(op.opcode(), operand);
        return Operand::ofplainvariant(
            code_.produce(VariantUnaryOp(), sizeof(VARIANT), read(operand).place.at, 0, static_cast<int>(op.opcode())));
    case Sgn: return convert(unarynumber(Sgn, operand), declared.vartype());
    case Atn:
    case Cos:
    case Exp:
    case Log:
    case Sin:
    case Sqr:
    case Tan: return unarynumber(op.opcode(), convert(operand, VT_R8));
    default: return unarytext(op.opcode(), operand);
    }
}

Operand Expressions::unarynumber(UnaryOp op, const Operand& operand) {
    if (!operand.is(Kind::Number)) return refuse();
    const VARTYPE type = operand.number;
    if ((op == UnaryOp::Int || op == UnaryOp::Fix) && IsIntegerType(type)) return read(operand);
    const Handler handler = UnaryNumberOp(op, op == UnaryOp::Not && type == VT_BOOL ? VARTYPE{VT_I2} : type);
    const Address from = read(operand).place.at;
    return Operand::ofnumber(op == UnaryOp::Sgn ? VARTYPE{VT_I4} : type, code_.produce(handler, sizeof(double), from));
}

Operand Expressions::binary(BinaryOp op, const Operand& left, const Operand& right) {
    if (IsComparison(op) || op == BinaryOp::Is || op == BinaryOp::IsNot) {
        const Comparison test = compare(op == BinaryOp::IsNot ? BinaryOp::Is : op, left, right);
        const Operand verdict =
            Operand::ofnumber(VT_BOOL, code_.produce(test.handlers.store, sizeof(VARIANT_BOOL), test.left, test.right));
        return op == BinaryOp::IsNot ? unarynumber(UnaryOp::Not, verdict) : verdict;
    }
    if (op == BinaryOp::Cat || (op == BinaryOp::Add && left.istext() && right.istext())) return join(left, right);
    if (left.is(Kind::Number) && right.is(Kind::Number)) {
        return arithmetic(op, OperatorResultType(language_, op, left.number, right.number), left, right);
    }
    return variantarithmetic(op, left, right);
}

// A constant Long or Double on the right is held by the operation; one on the left goes there when it may.
Operand Expressions::variantarithmetic(BinaryOp op, const Operand& left, const Operand& right) {
    const bool swapped = IsHeldConstant(left) && !IsHeldConstant(right) && IsSymmetric(op);
    const Operand& first = swapped ? right : left;
    const Operand& second = swapped ? left : right;
    const Address from = box(first).place.at;
    if (IsHeldConstant(second)) {
        const Producer producer = VariantArithmeticWithNumberOp(op, second.constant->vt);
        return Operand::ofplainvariant(code_.produce(producer, sizeof(VARIANT), from, second.place.at));
    }
    const Address other = box(second).place.at;
    if (IsFusable(op)) {
        if (const std::optional<Address> fused = fusevariants(op, from, other)) return Operand::ofplainvariant(*fused);
    }
    return Operand::ofplainvariant(code_.produce(VariantArithmeticOp(op), sizeof(VARIANT), from, other));
}

Operand Expressions::arithmetic(BinaryOp op, VARTYPE type, const Operand& left, const Operand& right) {
    if (!IsFastNumber(type) || (type == VT_BOOL && !IsLogical(op))) return refuse();
    const VARTYPE working = Representation(type);
    const Address first = convert(left, working).place.at;
    const Address second = convert(right, working).place.at;
    if (type == VT_R8) {
        if (const std::optional<Address> fused = fuse(op, first, second)) return Operand::ofnumber(type, *fused);
    }
    const Address result = code_.produce(ArithmeticOp(op, working), NumberSize(working), first, second);
    return type == VT_DATE ? convert(Operand::ofnumber(VT_R8, result), VT_DATE) : Operand::ofnumber(type, result);
}

// Joins a Double operator to the one that has just made one of its operands.
std::optional<Address> Expressions::fuse(BinaryOp op, Address first, Address second) {
    for (const bool innerFirst : {true, false}) {
        const Address inner = innerFirst ? first : second;
        const Address other = innerFirst ? second : first;
        Op* producer = code_.producerof(inner);
        const Handler fused = producer && other != inner ? FusedArithmeticOp(producer->run, op, innerFirst) : nullptr;
        if (!fused) continue;
        producer->run = fused;
        producer->third = other;
        code_.noteproducer(fused);
        return inner;
    }
    return std::nullopt;
}

// The same for Variants, when the operation that has just made one of them works on two Variants.
std::optional<Address> Expressions::fusevariants(BinaryOp op, Address first, Address second) {
    for (const bool innerFirst : {true, false}) {
        const Address inner = innerFirst ? first : second;
        const Address other = innerFirst ? second : first;
        Op* producer = code_.producerof(inner);
        const Producer fused =
            producer && other != inner ? FusedVariantArithmeticOp(producer->run, op, innerFirst) : Producer{};
        if (!fused) continue;
        producer->run = fused.intoRegister;
        producer->third = other;
        code_.noteproducer(fused.intoVariable);
        return inner;
    }
    return std::nullopt;
}

Operand Expressions::locate(const DirectOperand& operand) {
    return operand.constant ? constant(*operand.constant) : locate(*operand.variable);
}

// "a op b" on variables and constants, which works in the type that the parser gave it.
Operand Expressions::direct(OV_Expr& expression) {
    const auto& node = static_cast<const OV_DyAdicVtExpr&>(expression);
    const Operand left = locate(node.left());
    const Operand result = binary(node.opcode(), left, locate(node.right()));
    const TypeId declared = node.gettype().resolvealias(language_);
    const bool agrees = declared.isvariant() ||
                        (declared == TypeId::String ? result.is(Kind::Text)
                                                    : declared.isnumber() && result.isnumber(declared.vartype()));
    return agrees ? result : refuse();
}

Expressions::Comparison Expressions::compare(BinaryOp op, const Operand& left, const Operand& right) {
    if (op == BinaryOp::Is) {
        if (!left.is(Kind::Object) || !right.is(Kind::Object)) return {};
        // Only the constant Nothing is an object without a type. A foreign object may have many pointers.
        if (right.type && (left.type != right.type || !IsScriptClass(right.type))) return {};
        return {IsSameObjectOp(), read(left).place.at, read(right).place.at};
    }
    if (left.istext() || right.istext()) {
        if (module_.optioncompare == OptionCompare::Text) return {};
        if (const std::optional<wchar_t> character = constantcharacter(right); character && IsEquality(op)) {
            const auto [source, first] = textsource(left);
            return {.handlers = CharacterCompareOp(op, source),
                    .left = first,
                    .right = *character,
                    .text = source,
                    .character = true};
        }
        if (constantcharacter(left) && IsEquality(op) && !constantcharacter(right)) return compare(op, right, left);
        const auto [source, first] = textsource(left);
        return {.handlers = TextCompareOp(op, source), .left = first, .right = singletext(right), .text = source};
    }
    if (!left.is(Kind::Number) || !right.is(Kind::Number)) {
        if (IsHeldConstant(right)) {
            const VARTYPE type = right.constant->vt;
            return {VariantCompareWithNumberOp(op, type), box(left).place.at, right.place.at, VT_EMPTY, type};
        }
        const Address first = box(left).place.at;
        return {VariantCompareOp(op), first, box(right).place.at, VT_EMPTY, VT_VARIANT};
    }
    const VARTYPE domain = ComparisonDomain(OperatorResultType(language_, op, left.number, right.number));
    if (!IsFastNumber(domain)) return {};
    return {CompareOp(op, domain), convert(left, domain).place.at, convert(right, domain).place.at, domain};
}

void Expressions::branchoncomparison(BinaryOp op, const Operand& left, const Operand& right, bool when, Label target) {
    if (branchonelement(op, left, right, when, target)) return;
    const Comparison test = compare(op, left, right);
    code_.emitjump(when ? test.handlers.jumpIfTrue : test.handlers.jumpIfFalse, target, 0, test.left, test.right);
}

// A Variant element of one dimension that has just been loaded, compared with a Variant that needs no operation to
// be read, is compared where it lies: the load becomes the test. When the element is on the right, the operator turns
// round.
bool Expressions::branchonelement(BinaryOp op, const Operand& left, const Operand& right, bool when, Label target) {
    if (!left.is(Kind::Variant) || !right.is(Kind::Variant) || lastElement_.dimensions != 1) return false;
    const Handler load =
        ElementOp(lastElement_.source, 1, ElementUse::Load, sizeof(VARIANT), lastElement_.variantIndex);
    const auto loads = [&](const Operand& operand) {
        Op* op = operand.place.indirect ? nullptr : code_.producerof(operand.place.at);
        return op && op->run == load ? op : nullptr;
    };
    Op* element = loads(right);
    const Operand* other = &left;
    if (element) {
        op = Mirrored(op);
    } else {
        element = loads(left);
        other = &right;
    }
    if (!element || other->place.indirect) return false;
    const TestHandlers handlers = ElementCompareOp(op, lastElement_.source, lastElement_.variantIndex);
    if (!handlers.jumpIfFalse) return false;
    use(*other);
    element->to = other->place.at;
    code_.jumpfromlast(when ? handlers.jumpIfTrue : handlers.jumpIfFalse, target);
    return true;
}

void Expressions::branchon(const Operand& value, bool when, Label target) {
    const bool variant = value.is(Kind::Variant);
    const TestHandlers handlers = variant ? VariantIsTrueOp() : IsTrueOp();
    const Address at = (variant ? read(value) : convert(value, VT_BOOL)).place.at;
    code_.emitjump(when ? handlers.jumpIfTrue : handlers.jumpIfFalse, target, 0, at);
}

void Expressions::branch(OV_Expr& condition, bool when, Label target) {
    if (const Tree* tree = treeof(condition)) return branch(*tree, when, target, false);
    const auto* node = dynamic_cast<const OV_DyAdicVtExpr*>(&condition);
    if (!node || !IsComparison(node->opcode())) return branchon(evaluate(condition), when, target);
    const Operand left = locate(node->left());
    branchoncomparison(node->opcode(), left, locate(node->right()), when, target);
}

// `onlyBoolean`: the tree is an operand of AndAlso or OrElse, which have rules of their own for other types.
void Expressions::branch(const Tree& tree, bool when, Label target, bool onlyBoolean) {
    const std::optional<BinaryOp> op = BinaryOpOf(*tree.node);
    if (op && IsComparison(*op)) {
        const Operand left = evaluate(*tree.left);
        return branchoncomparison(*op, left, evaluate(*tree.right), when, target);
    }
    if (op && (*op == BinaryOp::And || *op == BinaryOp::Or) && joinedcomparisons(*op, tree, when, target)) return;
    if (op && IsShortCircuit(*op)) {
        const bool decisive = *op == BinaryOp::OrElse;
        const Label past = code_.newlabel();
        branch(*tree.left, decisive, decisive == when ? target : past, true);
        branch(*tree.right, when, target, true);
        return code_.bind(past);
    }
    const Operand value = evaluate(tree);
    if (onlyBoolean && !value.isnumber(VT_BOOL)) code_.refuse();
    branchon(value, when, target);
}

// "a < b And c < d" tests the second comparison together with the verdict of the first, when both are of numbers,
// Variants or texts.
// Both are evaluated, as And and Or always do.
bool Expressions::joinedcomparisons(BinaryOp join, const Tree& tree, bool when, Label target) {
    const auto comparison = [](const Tree& side) {
        const std::optional<BinaryOp> op = BinaryOpOf(*side.node);
        return op && IsComparison(*op) ? op : std::nullopt;
    };
    const std::optional<BinaryOp> later = comparison(*tree.right);
    if (!comparison(*tree.left) || !later || OperatorResultType(language_, join, VT_BOOL, VT_BOOL) != VT_BOOL) {
        return false;
    }
    const Operand earlier = evaluate(*tree.left);
    const Operand left = evaluate(*tree.right->left);
    const Operand right = evaluate(*tree.right->right);
    const Comparison test = compare(*later, left, right);
    const TestHandlers joined = test.domain != VT_EMPTY     ? JoinedCompareOp(*later, test.domain, join)
                                : test.variants != VT_EMPTY ? JoinedVariantCompareOp(*later, test.variants, join)
                                : test.character            ? JoinedCharacterCompareOp(*later, *test.text, join)
                                : test.text                 ? JoinedTextCompareOp(*later, *test.text, join)
                                                            : TestHandlers{};
    if (!joined || !earlier.isnumber(VT_BOOL)) {
        const Operand verdict =
            Operand::ofnumber(VT_BOOL, code_.produce(test.handlers.store, sizeof(VARIANT_BOOL), test.left, test.right));
        branchon(binary(join, earlier, verdict), when, target);
        return true;
    }
    code_.emitjump(when ? joined.jumpIfTrue : joined.jumpIfFalse, target, read(earlier).place.at, test.left,
                   test.right);
    return true;
}

Operand Expressions::shortcircuit(const Tree& tree) {
    const Address result = code_.newregister();
    const auto set = [&](VARIANT_BOOL value) { code_.emit(CopyOp(sizeof value), result, Fixed(code_.keep(value))); };
    const Label done = code_.newlabel();
    set(VARIANT_FALSE);
    branch(tree, false, done, true);
    set(VARIANT_TRUE);
    code_.bind(done);
    return Operand::ofnumber(VT_BOOL, result);
}

} // namespace fast
