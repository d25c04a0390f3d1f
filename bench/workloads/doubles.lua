local rows, total = arg[1] * 8, 0
for row = 0, rows - 1 do
  local cy = 2.0 * row / rows - 1.0
  for column = 0, 499 do
    local cx, x, y, steps = column / 200.0 - 2.0, 0.0, 0.0, 0
    while steps < 100 and x * x + y * y <= 4.0 do
      local t = x * x - y * y + cx
      y = 2.0 * x * y + cy
      x = t
      steps = steps + 1
    end
    total = total + steps
  end
end
print(total)
