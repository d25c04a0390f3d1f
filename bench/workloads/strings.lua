local sub, find, byte, char = string.sub, string.find, string.byte, string.char
local count = 0
for _ = 1, arg[1] * 1 do
  local pieces = {}
  for i = 1, 5000 do pieces[i] = "item " .. i .. char(97 + i % 26) .. "," end
  local s = table.concat(pieces)
  for i = 1, #s do
    local c = sub(s, i, i)
    if c == "e" or c == "7" then count = count + 1 end
  end
  local at = find(s, "m 1", 1, true)
  while at do
    count = count + byte(s, at + 3)
    at = find(s, "m 1", at + 1, true)
  end
end
print(count)
